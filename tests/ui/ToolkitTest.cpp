// SPDX-License-Identifier: MIT
// The toolkit layer's own rules: components and controls destroyed with
// their owner, shortcuts as menus show them, automatic access keys, the
// error box for
// errors that leave a handler, the invalid-file box, the file dialogs'
// settings as Qt gets them, how forms end their modal showing, and the
// memo's lines, selection and copy.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>
#include <memory>
#include <stdexcept>

#include "Buttons.h"
#include "Errors.h"
#include "Form.h"
#include "Label.h"
#include "Memo.h"
#include "Menus.h"
#include "Panel.h"
#include "QtKeys.h"
#include "QtFileDialogs.h"
#include "QtMenus.h"
#include "UiTest.h"

using namespace kestrane;
using namespace kestrane::test;

// Drives the toolkit's components, controls, menus, dialogs and forms through their own interface,
// then compares the results with the Qt objects beneath them. Qt Test runs the private slots in
// the order declared here; a slot ending in _data fills a table, and the slot of the same name
// runs once for each row. The tests build their own objects, but the clipboard, the settings and
// the active modal window belong to the whole process. A modal call returns only once its window
// is closed, so the helper that answers it is set up before the call.
class TToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  void ComponentsBelongToTheirOwner();
  void ControlsBelongToTheirParent();
  void ShortCuts_data();
  void ShortCuts();
  void AutomaticAccessKeys_data();
  void AutomaticAccessKeys();
  void ErrorsLeavingAHandler_data();
  void ErrorsLeavingAHandler();
  void InvalidFileBox();
  void InvalidFileBoxClosesWithEnterAndEsc_data();
  void InvalidFileBoxClosesWithEnterAndEsc();
  void OpenDialogAsQtShowsIt();
  void SaveDialogAsQtShowsIt();
  void PlatformDialogRunsAndKeepsNothing();
  void ExecuteEmptiesTheListAndConfirmSetsTheName();
  void ModalResults_data();
  void ModalResults();
  void EscWithoutCancelButtonKeepsTheFormOpen();
  void CentredOnFirstShowOnly();
  void OuterWidth();
  void NoCommandLineAndNoSettings();
  void MemoLines_data();
  void MemoLines();
};

namespace {

// Notes its name in log when it is destroyed.
class TTracked : public TComponent {
 public:
  TTracked(TComponent* owner, QStringList& log, const QString& name)
      : TComponent(owner), log_(log), name_(name) {}
  // Runs before the base class's destructor, so a component that deletes its components there logs
  // its own name ahead of theirs.
  ~TTracked() override { log_ << name_; }

 private:
  // A reference, so the list must outlive the tracked components; the test declares it outside the
  // block that holds the owner.
  QStringList& log_;
  QString name_;
};

}  // namespace

void TToolkitTest::ComponentsBelongToTheirOwner() {
  QStringList log;
  {
    // On the stack, so the closing brace destroys it while the heap components go with their
    // owner. With "first" deleted by hand, the brace adds "owner", then "third", then "second" to
    // the log.
    TTracked owner(nullptr, log, "owner");
    auto* first = new TTracked(&owner, log, "first");
    new TTracked(&owner, log, "second");
    new TTracked(first, log, "first's own");
    new TTracked(&owner, log, "third");
    // Direct components only: "first's own" counts for first, so four made below the owner give 3
    // here.
    QCOMPARE(owner.ComponentCount(), 3);
    QCOMPARE(first->Owner(), &owner);
    // Goes with what it owns, and leaves its owner's list.
    delete first;
    QCOMPARE(log, (QStringList{"first", "first's own"}));
    QCOMPARE(owner.ComponentCount(), 2);
  }
  // The last made goes first.
  QCOMPARE(log, (QStringList{"first", "first's own", "owner", "third", "second"}));
}

void TToolkitTest::ControlsBelongToTheirParent() {
  TForm form;
  auto* panel = new TPanel(&form);
  auto* label = new TLabel(panel);
  // QPointer turns null when its widget is destroyed, which lets the test ask about both widgets
  // after the delete below; a raw pointer would dangle.
  const QPointer<QWidget> panelWidget = &Widget(*panel);
  const QPointer<QWidget> labelWidget = &Widget(*label);
  QCOMPARE(panel->Parent(), &form);
  QCOMPARE(label->Parent(), panel);
  // A form's children sit in its client widget, not directly in its window, while a panel's
  // children sit in the panel's own widget.
  QCOMPARE(panelWidget->parentWidget(), &ClientWidget(form));
  QCOMPARE(labelWidget->parentWidget(), panelWidget.data());
  QCOMPARE(ControlOf(labelWidget), label);
  QCOMPARE(FormOf(&Widget(form)), &form);
  // FormOf answers for a form's own window only; a widget inside the form gives null rather than
  // the form around it.
  QCOMPARE(FormOf(panelWidget), nullptr);
  label->SetBounds(3, 4, 50, 16);
  QCOMPARE(labelWidget->geometry(), QRect(3, 4, 50, 16));
  // Deleting the panel takes the label and both widgets with it and removes the panel from the
  // form's list, so the form won't delete it a second time.
  delete panel;
  QVERIFY(!panelWidget);
  QVERIFY(!labelWidget);
  QCOMPARE(form.ComponentCount(), 0);
}

void TToolkitTest::ShortCuts_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<unsigned>("shift");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QKeySequence>("qt");
  // No key gives an empty text and an empty sequence.
  QTest::newRow("none") << int(TKey::kNone) << 0u << "" << QKeySequence();
  QTest::newRow("Alt+F4") << int(TKey::kF4) << unsigned(ssAlt) << "Alt+F4"
                          << QKeySequence(Qt::ALT | Qt::Key_F4);
  // The text names the modifiers in the fixed order Shift, Ctrl, Alt, whatever order Qt itself
  // would show them in.
  QTest::newRow("all three") << int(TKey::kN) << unsigned(ssShift | ssCtrl | ssAlt)
                             << "Shift+Ctrl+Alt+N"
                             << QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_N);
  QTest::newRow("a digit") << int(TKey::k0) << unsigned(ssCtrl) << "Ctrl+0"
                           << QKeySequence(Qt::CTRL | Qt::Key_0);
  QTest::newRow("the last letter") << int(TKey::kZ) << unsigned(ssCtrl) << "Ctrl+Z"
                                   << QKeySequence(Qt::CTRL | Qt::Key_Z);
  QTest::newRow("F12") << int(TKey::kF12) << 0u << "F12" << QKeySequence(Qt::Key_F12);
  QTest::newRow("Esc") << int(TKey::kEscape) << 0u << "Esc" << QKeySequence(Qt::Key_Escape);
  QTest::newRow("the last named key") << int(TKey::kDown) << unsigned(ssShift) << "Shift+Down"
                                      << QKeySequence(Qt::SHIFT | Qt::Key_Down);
  // Mouse buttons held are no part of a shortcut.
  QTest::newRow("buttons left out") << int(TKey::kDelete) << unsigned(ssCtrl | ssLeft)
                                    << "Ctrl+Del" << QKeySequence(Qt::CTRL | Qt::Key_Delete);
}

void TToolkitTest::ShortCuts() {
  QFETCH(int, key);
  QFETCH(unsigned, shift);
  QFETCH(QString, text);
  QFETCH(QKeySequence, qt);
  // One shortcut is checked three ways: as menu text, as a Qt key sequence, and on the action of a
  // menu item that was given it.
  const TShortCut shortCut{static_cast<TKey>(key), shift};
  QCOMPARE(ToQString(ShortCutText(shortCut)), text);
  QCOMPARE(ToQKeySequence(shortCut), qt);
  TForm form;
  TMenuItem item(&form);
  item.SetShortCut(shortCut);
  QVERIFY(item.ShortCut() == shortCut);
  QCOMPARE(Action(item).shortcut(), qt);
}

// The rows pin down the choice: keys that captions bring themselves are reserved first, then the
// other captions, in order, take their first letter or digit still free. In "Help", "Hints" the
// first takes H, so the second moves on to i.
void TToolkitTest::AutomaticAccessKeys_data() {
  QTest::addColumn<QStringList>("captions");
  QTest::addColumn<QStringList>("shown");
  QTest::newRow("menu bar") << QStringList{"&File", "Help"} << QStringList{"&File", "&Help"};
  QTest::newRow("one item") << QStringList{"About"} << QStringList{"&About"};
  // A caption of "-" is a separator line: it is shown empty and gets no key.
  QTest::newRow("own keys and a line")
      << QStringList{"&Open...", "-", "E&xit"} << QStringList{"&Open...", "", "E&xit"};
  QTest::newRow("first letter taken") << QStringList{"Help", "Hints"}
                                      << QStringList{"&Help", "H&ints"};
  // Keys can't be handed out in a single pass from the top: "Hints" must already know that H
  // belongs to the "&Help" after it, and so takes i.
  QTest::newRow("a later sibling's own key is reserved")
      << QStringList{"Hints", "&Help"} << QStringList{"H&ints", "&Help"};
  QTest::newRow("keys are matched without case")
      << QStringList{"&help", "Hints"} << QStringList{"&help", "H&ints"};
  // "&&" shows one ampersand and reserves nothing, so "R&&D" still needs a key and takes R.
  // "Rates" then finds R taken and uses a.
  QTest::newRow("a literal ampersand is no key")
      << QStringList{"R&&D", "Rates"} << QStringList{"&R&&D", "R&ates"};
  QTest::newRow("digits count, marks do not")
      << QStringList{"1 Log", "...", "2 Log"} << QStringList{"&1 Log", "...", "&2 Log"};
  // A and B are gone after two items, and "AB" has no other letter, so it stays without a key
  // instead of sharing one.
  QTest::newRow("no letter left") << QStringList{"Ab", "Ba", "AB"}
                                  << QStringList{"&Ab", "&Ba", "AB"};
  // Case is ignored beyond ASCII too: Ä from the first caption blocks ä in the third, which falls
  // to r. Letters must be handled as characters, since each of these takes two bytes in UTF-8.
  QTest::newRow("letters beyond ASCII") << QStringList{"Ärende", "Öppna", "ärlig"}
                                        << QStringList{"&Ärende", "&Öppna", "ä&rlig"};
  QTest::newRow("an own key beyond ASCII is reserved")
      << QStringList{"Ödla", "&ö"} << QStringList{"Ö&dla", "&ö"};
}

void TToolkitTest::AutomaticAccessKeys() {
  QFETCH(QStringList, captions);
  QFETCH(QStringList, shown);
  TForm form;
  TMainMenu menu(&form);
  for (const QString& caption : captions) {
    auto* item = new TMenuItem(&form);
    item->SetCaption(caption.toStdString());
    menu.Items()->Add(item);
  }
  QStringList actual;
  // Read only after all items are added, because a key depends on the siblings. Caption must still
  // return the text as set; the chosen key appears in ShownCaption alone.
  for (int i = 0; i < menu.Items()->Count(); ++i) {
    QCOMPARE(ToQString(menu.Items()->Items(i)->Caption()), captions.at(i));
    actual << ToQString(menu.Items()->Items(i)->ShownCaption());
  }
  QCOMPARE(actual, shown);
}

void TToolkitTest::ErrorsLeavingAHandler_data() {
  QTest::addColumn<std::function<void()>>("raise");
  QTest::addColumn<QStringList>("texts");
  // A full stop is added to the message: its last byte, "d", comes after "." in ASCII.
  QTest::newRow("I/O error") << std::function<void()>([] { throw TIoError(2, "File not found"); })
                             << QStringList{"File not found."};
  QTest::newRow("conversion error")
      << std::function<void()>([] { throw TConvertError("'1x' is not a valid integer value"); })
      << QStringList{"'1x' is not a valid integer value."};
  QTest::newRow("message ending in a full stop")
      << std::function<void()>([] { throw TRunError("Stopped."); }) << QStringList{"Stopped."};
  // The closing bracket is 0x29 and the full stop 0x2E. A last byte below the full stop gets
  // nothing added, so the text is shown unchanged.
  QTest::newRow("message ending in a byte before the full stop")
      << std::function<void()>([] { throw TRunError("I/O error (-)"); })
      << QStringList{"I/O error (-)"};
  // This error ends the handler without a box, hence the empty list of texts.
  QTest::newRow("silent stop") << std::function<void()>([] { throw TSilentStop(TDiagnostic{}); })
                               << QStringList{};
}

void TToolkitTest::ErrorsLeavingAHandler() {
  QFETCH(std::function<void()>, raise);
  QFETCH(QStringList, texts);
  // Must exist before the first trigger, since the box comes up while the click is still being
  // handled.
  TBoxRecorder boxes;
  TForm form;
  TMenuItem item(&form);
  int clicks = 0;
  // Throws on the first click only, so that the second can show whether the item still works. A
  // failed QCOMPARE in here leaves just the lambda, before the click is counted.
  item.SetOnClick([&](TObject* sender) {
    QCOMPARE(sender, &item);
    if (++clicks == 1) raise();
  });
  // The error has to be caught inside this call; if it came out of trigger(), it would leave the
  // test function before the boxes are compared.
  Action(item).trigger();
  QStringList shown;
  for (const TShownBox& box : boxes.Boxes()) {
    QCOMPARE(box.caption, QString("Kestrane"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{"OK"});
    shown << box.text;
  }
  QCOMPARE(shown, texts);
  // The application is idle again: the next click runs as usual.
  Action(item).trigger();
  QCOMPARE(clicks, 2);
  // The second click raised nothing, so the number of boxes must not have grown.
  QCOMPARE(boxes.Boxes().size(), static_cast<size_t>(texts.size()));
}

void TToolkitTest::InvalidFileBox() {
  // The path is 203 characters long (21 + 8 * 22 + 6), to test that the text doesn't stretch the
  // box past half the screen.
  const QString path = "/home/contester/logs/" + QString("very-long-folder-name/").repeated(8) +
                       "2m.edi";
  const QString message = "Error: file " + path + " is not an vaild edi file (line10 must be 'PBand=')";
  const std::unique_ptr<QMessageBox> box = MakeInvalidFileBox(message.toStdString());
  QCOMPARE(box->windowTitle(), QString("Error"));
  QCOMPARE(box->text(), message);
  // With Qt's automatic format, a path or message that looks like markup could be rendered as rich
  // text; plain text shows it literally.
  QCOMPARE(box->textFormat(), Qt::PlainText);
  QCOMPARE(box->icon(), QMessageBox::Critical);
  QCOMPARE(box->buttons().size(), 1);
  QCOMPARE(box->buttons().front()->text(), QString("OK"));
  // The only button is both the default and the escape button, so Enter and Esc each close the
  // box.
  QCOMPARE(box->defaultButton(), box->buttons().front());
  QCOMPARE(box->escapeButton(), box->buttons().front());
  QVERIFY(box->isModal());

  // The frame's size and place are measured after showing, when layout and position are settled.
  // The centres may differ by one pixel because integer halves are rounded.
  box->show();
  const QRect screen = box->screen()->geometry();
  QVERIFY2(box->frameGeometry().width() <= screen.width() / 2,
           qPrintable(QString("%1 wide on a screen %2 wide")
                          .arg(box->frameGeometry().width())
                          .arg(screen.width())));
  QVERIFY(qAbs(box->frameGeometry().center().x() - screen.center().x()) <= 1);
  QVERIFY(qAbs(box->frameGeometry().center().y() - screen.center().y()) <= 1);
  box->hide();
}

void TToolkitTest::InvalidFileBoxClosesWithEnterAndEsc_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Enter") << int(Qt::Key_Return);
  QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TToolkitTest::InvalidFileBoxClosesWithEnterAndEsc() {
  QFETCH(int, key);
  // Made before the box because ShowInvalidFileBox blocks until the box closes; the key press has
  // to come from inside that wait.
  TWhenModal press([key](QWidget& box) { QTest::keyClick(&box, Qt::Key(key)); });
  ShowInvalidFileBox("Error: file /x.edi is not an vaild edi file (line1 must be '[REG1TEST;1]')");
  QVERIFY(press.Acted());
  QVERIFY(!QApplication::activeModalWidget());
}

namespace {

// An open dialog without an owner, so the test's own scope decides how long it lives.
class TPlainOpenDialog : public TOpenDialog {
 public:
  TPlainOpenDialog() : TOpenDialog(nullptr) {}
};

class TPlainSaveDialog : public TSaveDialog {
 public:
  TPlainSaveDialog() : TSaveDialog(nullptr) {}
};

}  // namespace

void TToolkitTest::OpenDialogAsQtShowsIt() {
  TPlainOpenDialog dialog;
  dialog.SetFilter({{"Electronic Data Interchange", "*.EDI"}});
  // Given as a pattern, while Qt wants a bare suffix: the "*." is dropped and "edi" remains. The
  // save test shows that the case of the letters is kept.
  dialog.SetDefaultExt("*.edi");
  dialog.SetFileName("*.edi");
  dialog.SetOptions(ofReadOnly | ofHideReadOnly | ofAllowMultiSelect | ofPathMustExist |
                    ofFileMustExist);
  const std::unique_ptr<QFileDialog> qt = MakeQtDialog(dialog, nullptr);
  QCOMPARE(qt->acceptMode(), QFileDialog::AcceptOpen);
  QCOMPARE(qt->fileMode(), QFileDialog::ExistingFiles);
  QCOMPARE(qt->nameFilters(), QStringList{"Electronic Data Interchange (*.EDI)"});
  QCOMPARE(qt->selectedNameFilter(), QString("Electronic Data Interchange (*.EDI)"));
  QCOMPARE(qt->defaultSuffix(), QString("edi"));
  QVERIFY(qt->testOption(QFileDialog::DontUseNativeDialog));
  QVERIFY(!qt->isSizeGripEnabled());
  // Without ofEnableSizing the dialog has a fixed size, so its least and greatest sizes are equal
  // and it has no size grip.
  QCOMPARE(qt->minimumSize(), qt->maximumSize());

  // Without ofAllowMultiSelect the mode falls from ExistingFiles to ExistingFile. Each
  // MakeQtDialog call builds a new dialog from the current settings.
  dialog.SetOptions(ofHideReadOnly | ofFileMustExist);
  QCOMPARE(MakeQtDialog(dialog, nullptr)->fileMode(), QFileDialog::ExistingFile);
}

void TToolkitTest::SaveDialogAsQtShowsIt() {
  TPlainSaveDialog dialog;
  dialog.SetFilter({{"Amateur Data Interchange Format", "*.ADI"}});
  dialog.SetDefaultExt("*.ADI");
  dialog.SetOptions(ofOverwritePrompt | ofHideReadOnly | ofEnableSizing);
  std::unique_ptr<QFileDialog> qt = MakeQtDialog(dialog, nullptr);
  QCOMPARE(qt->acceptMode(), QFileDialog::AcceptSave);
  QCOMPARE(qt->fileMode(), QFileDialog::AnyFile);
  QCOMPARE(qt->nameFilters(), QStringList{"Amateur Data Interchange Format (*.ADI)"});
  QCOMPARE(qt->defaultSuffix(), QString("ADI"));
  QVERIFY(!qt->testOption(QFileDialog::DontConfirmOverwrite));
  QVERIFY(qt->isSizeGripEnabled());
  QVERIFY(qt->minimumSize() != qt->maximumSize());

  // The flag's sense is reversed for Qt: leaving out ofOverwritePrompt sets DontConfirmOverwrite.
  dialog.SetOptions(ofHideReadOnly);
  QVERIFY(MakeQtDialog(dialog, nullptr)->testOption(QFileDialog::DontConfirmOverwrite));
}

void TToolkitTest::PlatformDialogRunsAndKeepsNothing() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QStringList logs{folder.filePath("a.edi"), folder.filePath("b.edi")};
  // The files must exist, even if empty, because an open dialog for existing files doesn't accept
  // a missing name.
  for (const QString& log : logs) {
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  TPlainOpenDialog dialog;
  dialog.SetFilter({{"Electronic Data Interchange", "*.EDI"}});
  dialog.SetOptions(ofAllowMultiSelect | ofPathMustExist | ofFileMustExist);
  // Twice: the second dialog is made after the first one has put its state
  // away.
  for (const QString& log : logs) {
    dialog.SetFileName(log.toStdString());
    // Accepts what the dialog proposes; any other window is closed, so that
    // a wrong one fails the test instead of hanging it.
    TWhenModal when([](QWidget& window) {
      // QFileDialog declares accept() protected, but it is public in QDialog; the cast reaches it
      // there, and the virtual call still runs the file dialog's own version.
      if (auto* shown = qobject_cast<QFileDialog*>(&window))
        static_cast<QDialog*>(shown)->accept();
      else
        window.close();
    });
    QVERIFY(dialog.Execute());
    QVERIFY(when.Acted());
    QCOMPARE(ToQStringList(dialog.Files()), QStringList{log});
  }
  // Qt's file dialog saves its state under this name when it is destroyed; an empty key list shows
  // that neither run left any.
  QCOMPARE(QSettings(QSettings::UserScope, "QtProject").allKeys(), QStringList{});
}

void TToolkitTest::ExecuteEmptiesTheListAndConfirmSetsTheName() {
  TFileDialogScript script;
  TPlainOpenDialog dialog;
  // The answers are used in order: the first Execute picks two files, the second is cancelled.
  script.Open(QStringList{"/logs/b.edi", "/logs/a.edi"});
  script.Open(std::nullopt);
  QVERIFY(dialog.Execute());
  QCOMPARE(ToQStringList(dialog.Files()), (QStringList{"/logs/b.edi", "/logs/a.edi"}));
  // The name is the first file picked, not the first by alphabet. Cancelling empties the list but
  // leaves this name as it was.
  QCOMPARE(ToQString(dialog.FileName()), QString("/logs/b.edi"));
  QVERIFY(!dialog.Execute());
  QCOMPARE(ToQStringList(dialog.Files()), QStringList{});
  QCOMPARE(ToQString(dialog.FileName()), QString("/logs/b.edi"));
}

void TToolkitTest::ModalResults_data() {
  QTest::addColumn<std::function<void(QWidget&)>>("act");
  QTest::addColumn<int>("result");
  // Finds the button by its caption when the form is already showing, since the rows are made
  // before any form exists.
  const auto button = [](const char* caption) {
    return std::function<void(QWidget&)>([caption](QWidget& form) {
      for (auto* child : form.findChildren<QPushButton*>())
        if (child->text() == caption) QTest::mouseClick(child, Qt::LeftButton);
    });
  };
  QTest::newRow("OK button") << button("OK") << int(mrOk);
  QTest::newRow("Cancel button") << button("Cancel") << int(mrCancel);
  QTest::newRow("Enter") << std::function<void(QWidget&)>([](QWidget& form) {
    QTest::keyClick(&form, Qt::Key_Return);
  }) << int(mrOk);
  QTest::newRow("Esc") << std::function<void(QWidget&)>([](QWidget& form) {
    QTest::keyClick(&form, Qt::Key_Escape);
  }) << int(mrCancel);
  // Closing the window without a button must count as Cancel, not leave the result unset.
  QTest::newRow("title bar") << std::function<void(QWidget&)>([](QWidget& form) {
    form.close();
  }) << int(mrCancel);
}

void TToolkitTest::ModalResults() {
  QFETCH(std::function<void(QWidget&)>, act);
  QFETCH(int, result);
  TForm form;
  form.SetBorderStyle(TBorderStyle::bsDialog);
  form.SetClientSize(200, 100);
  auto* ok = new TBitBtn(&form);
  ok->SetKind(TBitBtnKind::bkOK);
  auto* cancel = new TBitBtn(&form);
  cancel->SetKind(TBitBtnKind::bkCancel);
  cancel->SetLeft(100);
  QCOMPARE(Widget(*cancel).pos(), QPoint(100, 0));
  form.SetActiveControl(ok);
  // Prepared before ShowModal, which returns only after this action has ended the showing.
  TWhenModal when(act);
  QCOMPARE(int(form.ShowModal()), result);
  QVERIFY(when.Acted());
  QVERIFY(!form.Visible());
}

void TToolkitTest::EscWithoutCancelButtonKeepsTheFormOpen() {
  TForm form;
  form.SetClientSize(200, 2);
  form.Show();
  // A plain QDialog would close on Esc; with no cancel button the form must stay, and only Close
  // hides it.
  QTest::keyClick(&Widget(form), Qt::Key_Escape);
  QVERIFY(form.Visible());
  form.Close();
  QVERIFY(!form.Visible());
}

void TToolkitTest::CentredOnFirstShowOnly() {
  TForm form;
  form.SetClientSize(300, 200);
  form.SetPosition(TPosition::poScreenCenter);
  QStringList events;
  form.SetOnShow([&](TObject* sender) {
    QCOMPARE(sender, &form);
    events << "show";
  });
  QDialog& window = Widget(form);
  form.Show();
  const QRect screen = window.screen()->geometry();
  QCOMPARE(window.frameGeometry().center(), screen.center());
  form.Hide();
  // Moved while hidden: a form that centred itself at each showing would lose this position.
  // OnShow, by contrast, runs both times.
  window.move(10, 20);
  form.Show();
  QCOMPARE(window.pos(), QPoint(10, 20));
  QCOMPARE(events, (QStringList{"show", "show"}));
}

void TToolkitTest::OuterWidth() {
  TForm form;
  form.SetClientSize(404, 418);
  form.Show();
  QCOMPARE(form.OuterWidth(), Widget(form).frameGeometry().width());
  // A width set here is reported instead of the measured frame; std::nullopt removes it and the
  // measured width counts again.
  form.SetOuterWidth(410);
  QCOMPARE(form.OuterWidth(), 410);
  form.SetOuterWidth(std::nullopt);
  QCOMPARE(form.OuterWidth(), Widget(form).frameGeometry().width());
}

void TToolkitTest::NoCommandLineAndNoSettings() {
  // Just the program's name: no test option may remain among the arguments.
  QCOMPARE(QCoreApplication::arguments().size(), 1);
  // Where Qt's file dialog keeps its settings: a place where nothing can be
  // written, so that no folder or file is ever made for them.
  QSettings settings(QSettings::UserScope, "QtProject");
  const QString file = QFileInfo(settings.fileName()).absoluteFilePath();
  QVERIFY2(!file.startsWith(QDir::homePath() + '/'), qPrintable(file));
  QVERIFY2(!file.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
           qPrintable(file));
  // setValue only keeps the value in memory; sync tries to write it, which must fail with
  // AccessError and must not create the folder either.
  settings.setValue("FileDialog/lastVisited", QDir::rootPath());
  settings.sync();
  QCOMPARE(settings.status(), QSettings::AccessError);
  QVERIFY2(!QFileInfo(file).dir().exists(), qPrintable(file));
}

void TToolkitTest::MemoLines_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("none") << QStringList{};
  QTest::newRow("one") << QStringList{"/logs/a.edi:3: warning: band '145 MHz' read as 2m"};
  QTest::newRow("beyond ASCII") << QStringList{"/loggar/Ärnö/sm5åäö.edi: 12 QSOs", "Kraków"};
  QTest::newRow("an empty line between") << QStringList{"first", "", "last"};
  // The last empty line must survive the round trip; text that merely ends in a line break could
  // easily come back as one line.
  QTest::newRow("an empty line last") << QStringList{"first", ""};
  QTest::newRow("long") << QStringList{QString(2000, 'x'), "y"};
}

// The lines come back as they were given, unwrapped and unchanged by the
// user; all of them can be selected and copied, joined by "\n".
void TToolkitTest::MemoLines() {
  QFETCH(QStringList, lines);
  TForm form;
  auto* memo = new TMemo(&form);
  memo->SetBounds(8, 8, 300, 100);
  memo->SetLines(ToUtf8(lines));
  QCOMPARE(ToQStringList(memo->Lines()), lines);
  QPlainTextEdit& edit = Widget(*memo);
  QVERIFY(edit.isReadOnly());
  QCOMPARE(edit.lineWrapMode(), QPlainTextEdit::NoWrap);
  // A Qt text document has at least one block even when empty, so no lines still count as 1. The
  // 2000-character row stays at 2 blocks, as nothing is wrapped into lines of its own.
  QCOMPARE(edit.blockCount(), std::max<int>(1, lines.size()));
  QTest::keyClick(&edit, Qt::Key_X);
  QCOMPARE(ToQStringList(memo->Lines()), lines);

  // A marker: with no lines there is nothing selected, and copying must leave the clipboard
  // untouched rather than empty it.
  QApplication::clipboard()->setText("before");
  memo->SelectAll();
  // Qt separates the paragraphs of a selection with U+2029, so the memo has to turn these into
  // "\n" for the texts to match.
  QCOMPARE(ToQString(memo->SelText()), lines.join('\n'));
  memo->CopyToClipboard();
  QCOMPARE(QApplication::clipboard()->text(), lines.isEmpty() ? QString("before") : lines.join('\n'));
}

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp; without
// it the class would lack its meta-object and the program would not link.
KESTRANE_UI_TEST_MAIN(TToolkitTest)
#include "ToolkitTest.moc"
