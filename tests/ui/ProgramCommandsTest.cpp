// SPDX-License-Identifier: MIT
// The desktop program's two commands for real-world logs, driven as a user
// drives them on a real X server: File > Convert for Logging Programs...
// through Qt's own file dialogs and the confirmation to the report, the
// file held against kestrane-convert --lenient --adif3; then File > Check
// Logs... over the same folder, which it leaves as it was.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "XSession.h"

using namespace kestrane::test;

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray WithoutCreationTime(QByteArray adif) {
  static const QRegularExpression created("<CREATED_TIMESTAMP:15>[0-9]{8} [0-9]{6}");
  const QRegularExpressionMatch match = created.match(QString::fromLatin1(adif));
  if (match.hasMatch()) adif.replace(match.capturedStart(), match.capturedLength(), "<CREATED>");
  return adif;
}

}  // namespace

class TProgramCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void ConvertThenCheck();
};

void TProgramCommandsTest::initTestCase() {
  if (const char* missing = MissingXTools()) QSKIP(missing);
}

void TProgramCommandsTest::ConvertThenCheck() {
  QTemporaryDir root;
  QVERIFY(root.isValid());
  QVERIFY(QDir(root.path()).mkdir("logs"));
  const QDir logs(root.filePath("logs"));
  // Two blank lines before line 1, LF line ends, missing header keys,
  // serials like "010/", "145 MHz"; and a log as the layout has it.
  for (const auto& [name, contents] :
       {std::pair{"xlog.edi", "\n" + Contents(KESTRANE_TEST_DATA "/lenient-xlog.edi")},
        std::pair{"iaru-144.edi", Contents(KESTRANE_TEST_DATA "/iaru-144.edi")}}) {
    QFile file(logs.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
  }

  TProcess server(new QProcess);
  const QString display = StartXServer(*server);
  QVERIFY2(!display.isEmpty(), "Xvfb did not start");
  const std::optional<QProcessEnvironment> session = DesktopSession(QDir(root.path()), display);
  QVERIFY(session);
  const TProcess program = DesktopProgram(*session, root.filePath("tmp"));
  program->start();
  QVERIFY(program->waitForStarted(kStartMs));

  const std::optional<QString> main = ShownWindow(display, "^Kestrane ver 1\\.0");
  QVERIFY2(main, "the main window did not come up");

  // The open dialog starts in the home folder: the user walks to the logs.
  QVERIFY(Type(display, *main, {"alt+f", "l"}));
  std::optional<QString> open = ShownWindow(display, "^Open$");
  QVERIFY2(open, "the open dialog did not come up");
  QVERIFY(Type(display, *open, {"ctrl+a"}));
  QVERIFY(TypeText(display, *open, logs.path()));
  QVERIFY(Type(display, *open, {"Return", "ctrl+a"}));
  QVERIFY(TypeText(display, *open, "\"iaru-144.edi\" \"xlog.edi\""));
  QVERIFY(Type(display, *open, {"Return"}));
  const std::optional<QString> confirm = ShownWindow(display, "^Do you want to convert files\\?$");
  QVERIFY2(confirm, "the confirmation did not come up");
  QVERIFY(Type(display, *confirm, {"Return"}));
  // The save dialog proposes the first log's name in its folder.
  const std::optional<QString> save = ShownWindow(display, "^Save As$");
  QVERIFY2(save, "the save dialog did not come up");
  QVERIFY(Type(display, *save, {"Return"}));
  const std::optional<QString> report = ShownWindow(display, "^Converted for logging programs$");
  QVERIFY2(report, "the report did not come up");
  QVERIFY(Type(display, *report, {"Return"}));
  QTRY_VERIFY_WITH_TIMEOUT(!IsShown(display, "^Converted for logging programs$"), kEndMs);

  const QString written = logs.filePath("iaru-144.adi");
  QVERIFY(QFile::exists(written));
  QProcess cli;
  cli.start(KESTRANE_CONVERT, {"--lenient", "--adif3", "-o", root.filePath("tmp/cli.adi"),
                               logs.filePath("iaru-144.edi"), logs.filePath("xlog.edi")});
  QVERIFY(cli.waitForFinished(-1));
  QCOMPARE(cli.exitCode(), 0);
  QCOMPARE(WithoutCreationTime(Contents(written)),
           WithoutCreationTime(Contents(root.filePath("tmp/cli.adi"))));
  QVERIFY(QFile::remove(root.filePath("tmp/cli.adi")));

  // Check Logs...: the open dialog is where the logs were picked; nothing
  // is written.
  const QStringList before = logs.entryList(QDir::Files, QDir::Name);
  QVERIFY(Type(display, *main, {"alt+f", "c"}));
  open = ShownWindow(display, "^Open$");
  QVERIFY2(open, "the open dialog did not come up again");
  QVERIFY(Type(display, *open, {"ctrl+a"}));
  QVERIFY(TypeText(display, *open, "\"xlog.edi\" \"iaru-144.edi\""));
  QVERIFY(Type(display, *open, {"Return"}));
  const std::optional<QString> check = ShownWindow(display, "^Check of the logs$");
  QVERIFY2(check, "the check's report did not come up");
  QVERIFY(Type(display, *check, {"Escape"}));
  QTRY_VERIFY_WITH_TIMEOUT(!IsShown(display, "^Check of the logs$"), kEndMs);
  QCOMPARE(logs.entryList(QDir::Files, QDir::Name), before);

  QVERIFY(Type(display, *main, {"alt+f", "x"}));
  QVERIFY2(program->waitForFinished(kEndMs), "the program did not end");
  QCOMPARE(program->exitStatus(), QProcess::NormalExit);
  QCOMPARE(program->exitCode(), 0);
}

QTEST_GUILESS_MAIN(TProgramCommandsTest)
#include "ProgramCommandsTest.moc"
