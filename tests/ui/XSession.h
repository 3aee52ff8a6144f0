// SPDX-License-Identifier: MIT
#pragma once

// The real desktop program on a real X server (Xvfb), driven as a user
// drives it: xdotool waits for its windows and types into them.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace kestrane::test {

// Upper bounds only: each wait ends as soon as its event comes.
constexpr int kStartMs = 20000;
constexpr int kEndMs = 20000;

// Why a test on a real X server cannot run here, or nullptr when it can:
// for QSKIP.
inline const char* MissingXTools() {
  for (const char* tool : {"Xvfb", "xdotool"})
    if (QStandardPaths::findExecutable(tool).isEmpty())
      return "Xvfb and xdotool are needed: scripts/install-deps.sh installs them";
  return nullptr;
}

// A process that is stopped, if it still runs, when the test case ends.
struct TStopper {
  void operator()(QProcess* process) const {
    process->kill();
    process->waitForFinished(kEndMs);
    delete process;
  }
};
using TProcess = std::unique_ptr<QProcess, TStopper>;

// Starts an X server on a free display; returns the display's name, or an
// empty one when it did not come up.
inline QString StartXServer(QProcess& server) {
  server.setProgram("Xvfb");
  server.setArguments({"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
  server.setStandardErrorFile(QProcess::nullDevice());
  server.start();
  while (!server.canReadLine())
    if (!server.waitForReadyRead(kStartMs)) return {};
  return ":" + QString::fromLatin1(server.readLine().trimmed());
}

// The session a desktop gives the program: home, temporary and runtime
// folders of its own, made under root, the runtime folder the user's alone
// as a login session's is; the XDG folders at their places in the home, and
// no display but the given one. Nothing when a folder could not be made.
inline std::optional<QProcessEnvironment> DesktopSession(const QDir& root,
                                                         const QString& display) {
  for (const char* folder : {"home", "runtime", "tmp"})
    if (!root.mkdir(folder)) return std::nullopt;
  if (!QFile::setPermissions(root.filePath("runtime"),
                             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
    return std::nullopt;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                           "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                           "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME"})
    environment.remove(name);
  environment.insert("HOME", root.filePath("home"));
  environment.insert("TMPDIR", root.filePath("tmp"));
  environment.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
  environment.insert("DISPLAY", display);
  return environment;
}

// The desktop program in session, to be started in folder; what it writes
// to its terminal read as one channel.
inline TProcess DesktopProgram(const QProcessEnvironment& session, const QString& folder) {
  TProcess program(new QProcess);
  program->setProgram(KESTRANE_PROGRAM);
  program->setProcessEnvironment(session);
  program->setWorkingDirectory(folder);
  program->setProcessChannelMode(QProcess::MergedChannels);
  return program;
}

// Runs xdotool on display and returns what it printed, or nothing when it
// failed or did not finish in time.
inline std::optional<QByteArray> XDoTool(const QString& display, const QStringList& arguments) {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display);
  tool.setProcessEnvironment(environment);
  tool.start("xdotool", arguments);
  if (!tool.waitForFinished(kStartMs)) {
    tool.kill();
    tool.waitForFinished();
    return std::nullopt;
  }
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return std::nullopt;
  return tool.readAllStandardOutput();
}

// The id of the shown window whose title matches title, once there is one.
inline std::optional<QString> ShownWindow(const QString& display, const QString& title) {
  const std::optional<QByteArray> found =
      XDoTool(display, {"search", "--sync", "--onlyvisible", "--name", title});
  if (!found) return std::nullopt;
  return QString::fromLatin1(found->split('\n').first());
}

inline bool IsShown(const QString& display, const QString& title) {
  return XDoTool(display, {"search", "--onlyvisible", "--name", title}).has_value();
}

// Focuses window and types keys into it, one after the other.
inline bool Type(const QString& display, const QString& window, const QStringList& keys) {
  return XDoTool(display,
                 QStringList{"windowfocus", "--sync", window, "key", "--delay", "100"} + keys)
      .has_value();
}

// Focuses window and types text into it, character by character.
inline bool TypeText(const QString& display, const QString& window, const QString& text) {
  return XDoTool(display, {"windowfocus", "--sync", window, "type", "--delay", "20", text})
      .has_value();
}

}  // namespace kestrane::test
