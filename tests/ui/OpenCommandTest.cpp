// SPDX-License-Identifier: MIT
// File > Open... from end to end: the file dialogs are played by a script,
// the confirmation dialog is the real one driven by keys and clicks, and the
// conversion runs on real files in a temporary folder.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "About.h"
#include "Buttons.h"
#include "ConvertFileDlgUnit.h"
#include "KestraneUnit.h"
#include "ListBox.h"
#include "Menus.h"
#include "QtMenus.h"
#include "UiTest.h"

using namespace kestrane;
using namespace kestrane::test;

namespace {

// Serves as a TWhenModal handler, alone or called from a longer one. The window is checked first,
// so no other dialog gets the click.
void ClickOk(QWidget& window) {
  QCOMPARE(&window, static_cast<QWidget*>(&Widget(*ConvertFilesDlg)));
  QTest::mouseClick(&Widget(*ConvertFilesDlg->OKBtn), Qt::LeftButton);
}

// Returns when the whole command is over, dialogs included. The script's answers and the
// TWhenModal must therefore be in place before the call.
void Open() { Action(*KestraneForm->Open1).trigger(); }

}  // namespace

// The forms are created once and carry state from test to test, such as the save dialog's last
// file name. Qt Test runs the slots in the order declared, so the test that closes the main window
// has to stay last.
class TOpenCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void CancelPaths_data();
  void CancelPaths();
  void ConvertsTheOpenDialogsListInItsOrder();
  void DialogsProposeTheirNames();
  void IoErrorShowsTheErrorBox();
  void InvalidFileShowsItsBoxAndNothingAfter();
  void AboutShowsTheAboutBox();
  void ExitClosesTheMainWindow();

 private:
  QString Path(const QString& name) const { return folder_->filePath(name); }
  // Names only, sorted: comparing two results shows files added or removed, not changed contents.
  QStringList Folder() const { return QDir(folder_->path()).entryList(QDir::Files, QDir::Name); }

  std::unique_ptr<QTemporaryDir> folder_;
};

void TOpenCommandTest::initTestCase() {
  Application->CreateForm(KestraneForm);
  Application->CreateForm(ConvertFilesDlg);
  Application->CreateForm(AboutBox);
  KestraneForm->Show();
}

void TOpenCommandTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  // bad.edi fails on its first line, which has a 2 where the reader demands a 1.
  for (const auto& [name, contents] :
       {std::pair{"a.edi", EdiLog("SM0AAA")}, std::pair{"b.edi", EdiLog("SM0BBB")},
        std::pair{"bad.edi", QByteArray("[REG1TEST;2]\r\n")}}) {
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }
}

void TOpenCommandTest::CancelPaths_data() {
  QTest::addColumn<bool>("openConfirmed");
  QTest::addColumn<std::function<void(QWidget&)>>("confirm");
  QTest::addColumn<bool>("saveRuns");
  // An empty function stands for a row in which no confirmation dialog is expected.
  const std::function<void(QWidget&)> none;
  QTest::newRow("open dialog cancelled") << false << none << false;
  // The dialog is found from the window itself; the cast to a reference throws if that window
  // belongs to another form.
  QTest::newRow("Cancel button") << true << std::function<void(QWidget&)>([](QWidget& window) {
    QTest::mouseClick(&Widget(*dynamic_cast<TConvertFilesDlg&>(*FormOf(&window)).CancelBtn),
                      Qt::LeftButton);
  }) << false;
  QTest::newRow("Esc") << true << std::function<void(QWidget&)>([](QWidget& window) {
    QTest::keyClick(&window, Qt::Key_Escape);
  }) << false;
  QTest::newRow("title-bar close") << true << std::function<void(QWidget&)>([](QWidget& window) {
    window.close();
  }) << false;
  // The one row in which the confirmation succeeds, so the one in which the save dialog must be
  // reached.
  QTest::newRow("save dialog cancelled") << true << std::function<void(QWidget&)>(ClickOk)
                                         << true;
}

void TOpenCommandTest::CancelPaths() {
  QFETCH(bool, openConfirmed);
  QFETCH(std::function<void(QWidget&)>, confirm);
  QFETCH(bool, saveRuns);
  TFileDialogScript script;
  TBoxRecorder boxes;
  const QStringList before = Folder();
  // The explicit TAnswer gives both branches of the conditional a common type; nullopt plays a
  // cancelled dialog.
  script.Open(openConfirmed ? TFileDialogScript::TAnswer(QStringList{Path("a.edi")}) : std::nullopt);
  script.Save(std::nullopt);
  std::optional<TWhenModal> when;
  // A TWhenModal is armed only where a dialog is due, since Acted() is required of it below.
  if (confirm) when.emplace(confirm);

  Open();

  if (when) QVERIFY(when->Acted());
  QVERIFY(!ConvertFilesDlg->Visible());
  // The number of proposals shows whether the save dialog was asked at all, which the unchanged
  // folder alone could not tell.
  QCOMPARE(script.SaveProposals().size(), saveRuns ? 1 : 0);
  QCOMPARE(Folder(), before);
  QVERIFY(boxes.Boxes().empty());
}

void TOpenCommandTest::ConvertsTheOpenDialogsListInItsOrder() {
  TFileDialogScript script;
  TBoxRecorder boxes;
  const QString caption = ToQString(KestraneForm->Caption());
  // Not in alphabetical order, so a list sorted on the way would be noticed.
  script.Open(QStringList{Path("b.edi"), Path("a.edi")});
  script.Save(QStringList{Path("out.adi")});
  QStringList listed;
  TWhenModal when([&](QWidget& window) {
    // Owned by the main window, so that it stays above it.
    QCOMPARE(window.windowHandle()->transientParent(), Widget(*KestraneForm).windowHandle());
    listed = ToQStringList(ConvertFilesDlg->FileListBox->Items());
    // What the list box holds is only shown: the run takes the dialog's list.
    ConvertFilesDlg->FileListBox->SetItems({Path("a.edi").toStdString()});
    ClickOk(window);
  });

  Open();

  QVERIFY(when.Acted());
  QCOMPARE(listed, (QStringList{Path("b.edi"), Path("a.edi")}));
  const QByteArray output = Contents(Path("out.adi"));
  QVERIFY(output.contains("SM0BBB"));
  QVERIFY(output.contains("SM0AAA"));
  // Means something only after the two checks above: a missing SM0BBB would give -1 and pass as
  // coming first.
  QVERIFY(output.indexOf("SM0BBB") < output.indexOf("SM0AAA"));
  QVERIFY(boxes.Boxes().empty());
  QCOMPARE(ToQString(KestraneForm->Caption()), caption);
  QVERIFY(KestraneForm->Visible());
}

void TOpenCommandTest::DialogsProposeTheirNames() {
  TFileDialogScript script;
  TBoxRecorder boxes;
  // Empty at start-up (checked with the dialogs' settings), then the last
  // output of the tests before.
  const QString previous = ToQString(KestraneForm->SaveDlg->FileName());
  // Two runs are needed to see the name carried over: the second must propose first.adi, the
  // output of the first, while the open dialog proposes *.edi both times.
  for (const char* output : {"first.adi", "second.adi"}) {
    script.Open(QStringList{Path("a.edi")});
    script.Save(QStringList{Path(output)});
    TWhenModal when(ClickOk);
    Open();
    QVERIFY(when.Acted());
    QVERIFY(QFile::exists(Path(output)));
  }
  QCOMPARE(script.OpenProposals(), (QStringList{"*.edi", "*.edi"}));
  QCOMPARE(script.SaveProposals(), (QStringList{previous, Path("first.adi")}));
  QVERIFY(boxes.Boxes().empty());
}

void TOpenCommandTest::IoErrorShowsTheErrorBox() {
  TFileDialogScript script;
  TBoxRecorder boxes;
  // The missing file comes second, so a.edi is already converted when the error strikes, and its
  // output must survive.
  script.Open(QStringList{Path("a.edi"), Path("gone.edi")});
  script.Save(QStringList{Path("out.adi")});
  TWhenModal when(ClickOk);

  Open();

  QVERIFY(when.Acted());
  QCOMPARE(boxes.Boxes().size(), size_t{1});
  const TShownBox& box = boxes.Boxes().front();
  QCOMPARE(box.caption, QString("Kestrane"));
  QCOMPARE(box.text, QString("File not found."));
  QCOMPARE(box.owner, Widget(*KestraneForm).windowHandle());
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.buttons, QStringList{"OK"});
  QVERIFY(Contents(Path("out.adi")).contains("SM0AAA"));
}

void TOpenCommandTest::InvalidFileShowsItsBoxAndNothingAfter() {
  TFileDialogScript script;
  TBoxRecorder boxes;
  script.Open(QStringList{Path("a.edi"), Path("bad.edi"), Path("b.edi")});
  script.Save(QStringList{Path("out.adi")});
  {
    // The block ends this handler's life before the second run arms its own.
    TWhenModal when(ClickOk);
    Open();
    QVERIFY(when.Acted());
  }
  QCOMPARE(boxes.Boxes().size(), size_t{1});
  const TShownBox& box = boxes.Boxes().front();
  QCOMPARE(box.caption, QString("Error"));
  QCOMPARE(box.owner, Widget(*KestraneForm).windowHandle());
  // Compared character by character, so a change to the message in the program has to be made here
  // too.
  QCOMPARE(box.text, "Error: file " + Path("bad.edi") +
                         " is not an vaild edi file (line1 must be '[REG1TEST;1]')");
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.buttons, QStringList{"OK"});
  // With OK as both default and escape button, Enter and Esc each dismiss the box.
  QCOMPARE(box.defaultButton, QString("OK"));
  QCOMPARE(box.escapeButton, QString("OK"));
  const QByteArray output = Contents(Path("out.adi"));
  // The run keeps what came before the bad file and never reaches b.edi after it.
  QVERIFY(output.contains("SM0AAA"));
  QVERIFY(!output.contains("SM0BBB"));

  // The next File > Open... starts afresh.
  boxes.Clear();
  script.Open(QStringList{Path("b.edi")});
  script.Save(QStringList{Path("again.adi")});
  TWhenModal when(ClickOk);
  Open();
  QVERIFY(when.Acted());
  QVERIFY(Contents(Path("again.adi")).contains("SM0BBB"));
  QVERIFY(boxes.Boxes().empty());
}

void TOpenCommandTest::AboutShowsTheAboutBox() {
  QWidget* shown = nullptr;
  TWhenModal when([&](QWidget& window) {
    shown = &window;
    QCOMPARE(window.windowHandle()->transientParent(), Widget(*KestraneForm).windowHandle());
    // Enter must close the box by itself: nothing else here does, and the command returns only
    // once it is gone.
    QTest::keyClick(&window, Qt::Key_Return);
  });
  Action(*KestraneForm->About1).trigger();
  QVERIFY(when.Acted());
  QCOMPARE(shown, static_cast<QWidget*>(&Widget(*AboutBox)));
  QVERIFY(!AboutBox->Visible());
  QVERIFY(KestraneForm->Visible());
}

void TOpenCommandTest::ExitClosesTheMainWindow() {
  bool finished = false;
  // Being invisible would not be proof enough, as a plain hide() also gives that; QDialog emits
  // finished when it is really closed.
  connect(&Widget(*KestraneForm), &QDialog::finished, this, [&] { finished = true; });
  Action(*KestraneForm->Exit1).trigger();
  QVERIFY(finished);
  QVERIFY(!KestraneForm->Visible());
}

KESTRANE_UI_TEST_MAIN(TOpenCommandTest)
#include "OpenCommandTest.moc"
