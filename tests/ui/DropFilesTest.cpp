// SPDX-License-Identifier: MIT
// Files dropped on the main window: the drop goes to the window as the
// platform delivers it (drag enter, drag move, drop at a point of the menu
// bar), the confirmation dialog is the real one, the save dialog is played
// by a script, and the conversion runs on real files.

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "About.h"
#include "Buttons.h"
#include "ConvertFileDlgUnit.h"
#include "KestraneUnit.h"
#include "ListBox.h"
#include "UiTest.h"

using namespace kestrane;
using namespace kestrane::test;

namespace {

// What the window answered to a drag.
struct TDropAnswer {
  bool entered;  // the drag was accepted on entering the window
  bool dropped;
  Qt::DropAction action;
};

// Drags data over the main window's menu bar and drops it there, as the
// platform does for a drag from a file manager.
TDropAnswer Drop(const QMimeData& data, Qt::DropActions actions,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWindow* window = Widget(*KestraneForm).windowHandle();
  const QPoint point(KestraneForm->Width() / 2, 5);
  QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(window, &enter);
  if (!enter.isAccepted()) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(window, &leave);
    return {false, false, Qt::IgnoreAction};
  }
  QDragMoveEvent move(point, actions, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(window, &move);
  QDropEvent drop(point, actions, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(window, &drop);
  return {true, drop.isAccepted(), drop.dropAction()};
}

QMimeData* UrlData(const QList<QUrl>& urls) {
  auto* data = new QMimeData;
  data->setUrls(urls);
  return data;
}

void ClickOk(QWidget& window) {
  QCOMPARE(&window, static_cast<QWidget*>(&Widget(*ConvertFilesDlg)));
  QTest::mouseClick(&Widget(*ConvertFilesDlg->OKBtn), Qt::LeftButton);
}

}  // namespace

class TDropFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void DroppedFilesAreConvertedInDropOrder();
  void DropsWithoutLocalFilesAreRefused_data();
  void DropsWithoutLocalFilesAreRefused();
  void ErrorAfterADropShowsTheErrorBox();

 private:
  QString Path(const QString& name) const { return folder_->filePath(name); }
  QUrl Url(const QString& name) const { return QUrl::fromLocalFile(Path(name)); }

  std::unique_ptr<QTemporaryDir> folder_;
};

void TDropFilesTest::initTestCase() {
  Application->CreateForm(KestraneForm);
  Application->CreateForm(ConvertFilesDlg);
  Application->CreateForm(AboutBox);
  KestraneForm->Show();
  QVERIFY(QTest::qWaitForWindowExposed(&Widget(*KestraneForm)));
}

void TDropFilesTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  for (const auto& [name, contents] :
       {std::pair{"a.edi", EdiLog("SM0AAA")}, std::pair{"b.edi", EdiLog("SM0BBB")}}) {
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }
  QVERIFY(QDir(folder_->path()).mkdir("folder"));
}

void TDropFilesTest::DroppedFilesAreConvertedInDropOrder() {
  TFileDialogScript script;
  TBoxRecorder boxes;
  const QString caption = ToQString(KestraneForm->Caption());
  const QSize size = Widget(*KestraneForm).size();
  script.Save(QStringList{Path("out.adi")});
  QStringList listed;
  TWhenModal when([&](QWidget& window) {
    listed = ToQStringList(ConvertFilesDlg->FileListBox->Items());
    ClickOk(window);
  });
  // Shift asks for a move, which file managers offer; the window takes a
  // copy.
  const std::unique_ptr<QMimeData> data(UrlData(
      {Url("b.edi"), QUrl("https://example.org/c.edi"), Url("folder"), Url("a.edi")}));

  const TDropAnswer answer =
      Drop(*data, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::ShiftModifier);

  QVERIFY(answer.entered);
  QVERIFY(answer.dropped);
  QCOMPARE(answer.action, Qt::CopyAction);
  QTRY_VERIFY(when.Acted());
  QCOMPARE(listed, (QStringList{Path("b.edi"), Path("a.edi")}));
  QVERIFY(script.OpenProposals().isEmpty());
  QCOMPARE(script.SaveProposals().size(), 1);
  const QByteArray output = Contents(Path("out.adi"));
  QVERIFY(output.contains("SM0BBB"));
  QVERIFY(output.contains("SM0AAA"));
  QVERIFY(output.indexOf("SM0BBB") < output.indexOf("SM0AAA"));
  QVERIFY(boxes.Boxes().empty());
  QVERIFY(QFile::exists(Path("b.edi")));
  QCOMPARE(ToQString(KestraneForm->Caption()), caption);
  QCOMPARE(Widget(*KestraneForm).size(), size);
  QVERIFY(KestraneForm->Visible());
  QVERIFY(!ConvertFilesDlg->Visible());
}

void TDropFilesTest::DropsWithoutLocalFilesAreRefused_data() {
  QTest::addColumn<QList<QUrl>>("urls");
  QTest::addColumn<QString>("text");
  QTest::addColumn<Qt::DropActions>("actions");
  const Qt::DropActions copy = Qt::CopyAction;
  QTest::newRow("web address") << QList<QUrl>{QUrl("https://example.org/a.edi")} << QString()
                               << copy;
  QTest::newRow("folder") << QList<QUrl>{QUrl("folder")} << QString() << copy;
  QTest::newRow("missing file") << QList<QUrl>{QUrl("gone.edi")} << QString() << copy;
  QTest::newRow("text") << QList<QUrl>{} << QString("a.edi") << copy;
  QTest::newRow("move only") << QList<QUrl>{QUrl("a.edi")} << QString()
                             << Qt::DropActions(Qt::MoveAction);
}

void TDropFilesTest::DropsWithoutLocalFilesAreRefused() {
  QFETCH(QList<QUrl>, urls);
  QFETCH(QString, text);
  QFETCH(Qt::DropActions, actions);
  TFileDialogScript script;
  TBoxRecorder boxes;
  // Relative URLs of the table stand for files of the test's folder.
  for (QUrl& url : urls)
    if (url.isRelative()) url = Url(url.path());
  QMimeData data;
  if (!urls.isEmpty()) data.setUrls(urls);
  if (!text.isEmpty()) data.setText(Path(text));

  const TDropAnswer answer = Drop(data, actions);

  QVERIFY(!answer.entered);
  QTest::qWait(50);
  QVERIFY(!ConvertFilesDlg->Visible());
  QVERIFY(script.SaveProposals().isEmpty());
  QVERIFY(boxes.Boxes().empty());
}

void TDropFilesTest::ErrorAfterADropShowsTheErrorBox() {
  TFileDialogScript script;
  TBoxRecorder boxes;
  script.Save(QStringList{Path("out.adi")});
  TWhenModal when(ClickOk);
  const std::unique_ptr<QMimeData> data(UrlData({Url("a.edi"), Url("b.edi")}));

  QVERIFY(Drop(*data, Qt::CopyAction).dropped);
  // Gone before the conversion reads it.
  QVERIFY(QFile::remove(Path("b.edi")));

  QTRY_VERIFY(when.Acted());
  QCOMPARE(boxes.Boxes().size(), size_t{1});
  QCOMPARE(boxes.Boxes().front().caption, QString("Kestrane"));
  QCOMPARE(boxes.Boxes().front().text, QString("File not found."));
  QVERIFY(Contents(Path("out.adi")).contains("SM0AAA"));
  QVERIFY(KestraneForm->Visible());
}

KESTRANE_UI_TEST_MAIN(TDropFilesTest)
#include "DropFilesTest.moc"
