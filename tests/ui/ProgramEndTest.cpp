// SPDX-License-Identifier: MIT
// The desktop program, started as a user starts it, leaves nothing behind
// however it ends: after it, its temporary folder, home, runtime folder and
// working folder hold nothing new. It runs on a real X server (Xvfb), so that
// losing the display is one of the ends; xdotool waits for its window and
// types into it.

#include <signal.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "XSession.h"

namespace {

using namespace kestrane::test;

enum class TEnding { FileExit, Signal, DisplayLost };

// Everything below folder, hidden entries included, relative to it.
QStringList Contents(const QString& folder) {
  QStringList found;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) found << QDir(folder).relativeFilePath(it.next());
  found.sort();
  return found;
}

}  // namespace

class TProgramEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void LeavesNothing_data();
  void LeavesNothing();
};

void TProgramEndTest::initTestCase() {
  if (const char* missing = MissingXTools()) QSKIP(missing);
}

void TProgramEndTest::LeavesNothing_data() {
  QTest::addColumn<TEnding>("ending");
  QTest::addColumn<int>("signal");
  QTest::addColumn<QProcess::ExitStatus>("status");
  QTest::addColumn<int>("code");  // the exit code, or the signal that ended it
  QTest::addColumn<bool>("silent");
  QTest::newRow("File > Exit") << TEnding::FileExit << 0 << QProcess::NormalExit << 0 << true;
  // SIGKILL, which no program can answer, shows that nothing is left to put
  // away at any end.
  for (const auto& [name, number] : {std::pair{"SIGTERM", SIGTERM}, std::pair{"SIGINT", SIGINT},
                                     std::pair{"SIGHUP", SIGHUP}, std::pair{"SIGKILL", SIGKILL}})
    QTest::newRow(name) << TEnding::Signal << number << QProcess::CrashExit << number << true;
  // Qt says that the X connection broke and ends the program with code 1.
  QTest::newRow("display lost") << TEnding::DisplayLost << 0 << QProcess::NormalExit << 1
                                << false;
}

void TProgramEndTest::LeavesNothing() {
  QFETCH(TEnding, ending);
  QFETCH(int, signal);
  QFETCH(QProcess::ExitStatus, status);
  QFETCH(int, code);
  QFETCH(bool, silent);

  QTemporaryDir root;
  QVERIFY(root.isValid());
  QVERIFY(QDir(root.path()).mkdir("work"));
  TProcess server(new QProcess);
  const QString display = StartXServer(*server);
  QVERIFY2(!display.isEmpty(), "Xvfb did not start");
  const std::optional<QProcessEnvironment> session = DesktopSession(QDir(root.path()), display);
  QVERIFY(session);
  const QStringList before = Contents(root.path());

  const TProcess program = DesktopProgram(*session, root.filePath("work"));
  // A desktop starts programs with every signal at its default action,
  // whatever the test runner was started with.
  program->setChildProcessModifier([] {
    for (int number : {SIGTERM, SIGINT, SIGHUP}) ::signal(number, SIG_DFL);
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_UNBLOCK, &all, nullptr);
  });
  program->start();
  QVERIFY(program->waitForStarted(kStartMs));
  // What the program wrote to its terminal, for the failure messages.
  const auto said = [&program] {
    while (program->waitForReadyRead(100)) {
    }
    return QString::fromLocal8Bit(program->readAll());
  };

  const std::optional<QString> main = ShownWindow(display, "^Kestrane ver 1\\.0");
  QVERIFY2(main, qPrintable("the main window did not come up; the program said: " + said()));
  // File > Open... and Esc: Qt's file dialog is what would keep settings,
  // when it is put away.
  QVERIFY(Type(display, *main, {"alt+f", "o"}));
  const std::optional<QString> dialog = ShownWindow(display, "^Open$");
  QVERIFY2(dialog, "the open dialog did not come up");
  QVERIFY(Type(display, *dialog, {"Escape"}));
  QTRY_VERIFY_WITH_TIMEOUT(!IsShown(display, "^Open$"), kEndMs);

  switch (ending) {
    case TEnding::FileExit:
      // The File menu by its access key, then its Exit item by its own.
      QVERIFY(Type(display, *main, {"alt+f", "x"}));
      break;
    case TEnding::Signal:
      QCOMPARE(::kill(static_cast<pid_t>(program->processId()), signal), 0);
      break;
    case TEnding::DisplayLost:
      server->terminate();
      QVERIFY(server->waitForFinished(kEndMs));
      break;
  }
  QVERIFY2(program->waitForFinished(kEndMs), "the program did not end");
  const QString words = said();
  QVERIFY2(program->exitStatus() == status && program->exitCode() == code,
           qPrintable(QString("it ended with status %1, code %2, and said: %3")
                          .arg(program->exitStatus())
                          .arg(program->exitCode())
                          .arg(words)));
  // In particular no warning about settings that cannot be written.
  if (silent) QVERIFY2(words.isEmpty(), qPrintable("it said: " + words));

  const QStringList after = Contents(root.path());
  QVERIFY2(after == before, qPrintable("found: " + after.join(", ")));
}

QTEST_GUILESS_MAIN(TProgramEndTest)
#include "ProgramEndTest.moc"
