// SPDX-License-Identifier: MIT
#pragma once

// A program run as a child process, as a shell or Explorer starts it: its
// standard output and standard error read from real pipes, its exit status
// and peak memory taken when it ends. Arguments are passed as they are,
// without a shell.

#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>

#include "QuotedArgument.h"
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of environ to the program; RunProgram hands it to posix_spawn so
// that the child gets this process's environment.
extern char** environ;
#endif

namespace kestrane::test {

// The launchers fill Status, Out and Err by position, so the order of these members matters. When
// a launch fails, Err holds the launcher's own message, such as "no pipe", instead of the
// program's output.
struct TProgramResult {
  int Status;  // -1 when the program could not start or did not exit
  std::string Out, Err;
  // The most memory the program held at once, in bytes: its largest resident
  // set, or its peak working set on Windows; 0 where the system does not say.
  std::size_t PeakMemory = 0;
};

#ifdef _WIN32

// Converts in two passes: the first call, given no buffer, returns the length in UTF-16 units, the
// second fills a string of that size. Empty text returns early because MultiByteToWideChar treats
// a length of 0 as an error.
inline std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  std::wstring text(static_cast<std::size_t>(MultiByteToWideChar(
                        CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                      static_cast<int>(text.size()));
  return text;
}

// Sole owner of a Windows handle, closed on every way out of a function. Copying is deleted
// because two owners would close the same handle twice.
class THandle {
 public:
  explicit THandle(HANDLE handle = nullptr) : handle_(handle) {}
  ~THandle() { Close(); }
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  HANDLE Get() const { return handle_; }
  // Lets a call such as CreatePipe store a handle here. A handle already held would be overwritten
  // without being closed, so use it on an empty object.
  HANDLE* Out() { return &handle_; }
  void Close() {
    // Both values mean "no handle": CreateFileW reports failure with INVALID_HANDLE_VALUE, while
    // an empty object holds null.
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_;
};

// Blocks until ReadFile fails, which it does once the pipe is drained and its last write handle is
// closed.
inline std::string ReadAll(HANDLE pipe) {
  std::string text;
  char buffer[4096];
  for (DWORD got; ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0;)
    text.append(buffer, got);
  return text;
}

// Runs a command line as it stands, the program's path first, as cmd.exe
// passes what was typed.
inline TProgramResult RunCommandLine(std::wstring commandLine, const std::string& folder = "") {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  THandle outRead, outWrite, errRead, errWrite;
  if (!CreatePipe(outRead.Out(), outWrite.Out(), &inherited, 0) ||
      !CreatePipe(errRead.Out(), errWrite.Out(), &inherited, 0))
    return {-1, "", "no pipe"};
  // Both ends were created inheritable; the reading ends are kept out of the child, which needs
  // just the writing ones.
  SetHandleInformation(outRead.Get(), HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(errRead.Get(), HANDLE_FLAG_INHERIT, 0);
  THandle input(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                            OPEN_EXISTING, 0, nullptr));

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.Get();
  startup.hStdOutput = outWrite.Get();
  startup.hStdError = errWrite.Get();
  PROCESS_INFORMATION started{};
  const std::wstring wideFolder = Wide(folder);
  // CreateProcessW may modify the command line in place, hence the by-value string and data().
  // With no application name given, it takes the program from the first part of that line.
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                      nullptr, folder.empty() ? nullptr : wideFolder.c_str(), &startup, &started))
    return {-1, "", "CreateProcessW failed: " + std::to_string(GetLastError())};
  THandle process(started.hProcess), thread(started.hThread);
  // The pipes end for the reader only once the child's ends are all closed.
  outWrite.Close();
  errWrite.Close();

  TProgramResult result{-1, "", ""};
  // Both pipes are drained at the same time. Read one after the other, a child that filled the
  // error pipe would block while this side still waited for the end of its output.
  std::thread errors([&] { result.Err = ReadAll(errRead.Get()); });
  result.Out = ReadAll(outRead.Get());
  errors.join();
  // A child can close its outputs before it ends, so the end of the pipes isn't enough: asked too
  // early, GetExitCodeProcess would give STILL_ACTIVE.
  WaitForSingleObject(process.Get(), INFINITE);
  DWORD status = 0;
  // Codes above 2147483647 turn negative: an access violation, 0xC0000005, reads as -1073741819.
  if (GetExitCodeProcess(process.Get(), &status)) result.Status = static_cast<int>(status);
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (GetProcessMemoryInfo(process.Get(), &counters, sizeof counters))
    result.PeakMemory = counters.PeakWorkingSetSize;
  return result;
}

// Quotes the program and each argument separately, then joins them with spaces, so that an
// argument like "a b" reaches the child as one.
inline TProgramResult RunProgram(const std::string& program,
                                 const std::vector<std::string>& arguments,
                                 const std::string& folder = "") {
  std::wstring commandLine = QuotedArgument(Wide(program));
  for (const std::string& argument : arguments) commandLine += L" " + QuotedArgument(Wide(argument));
  return RunCommandLine(std::move(commandLine), folder);
}

#else

class TDescriptor {
 public:
  explicit TDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
  ~TDescriptor() { Close(); }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return descriptor_; }
  void Close() {
    // 0 is a valid descriptor, so -1 marks the empty state; resetting to it makes a second Close,
    // or the destructor after Close, do nothing.
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
  }

 private:
  int descriptor_;
};

inline std::string ReadAll(int descriptor) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(got));
  return text;
}

inline TProgramResult RunProgram(const std::string& program,
                                 const std::vector<std::string>& arguments,
                                 const std::string& folder = "") {
  int outEnds[2], errEnds[2];
  // Close-on-exec keeps these four descriptors out of the started program. The copies that dup2
  // makes as 1 and 2 don't carry the flag and stay open.
  if (::pipe2(outEnds, O_CLOEXEC) != 0) return {-1, "", "no pipe"};
  TDescriptor outRead(outEnds[0]), outWrite(outEnds[1]);
  if (::pipe2(errEnds, O_CLOEXEC) != 0) return {-1, "", "no pipe"};
  TDescriptor errRead(errEnds[0]), errWrite(errEnds[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outWrite.Get(), 1);
  posix_spawn_file_actions_adddup2(&actions, errWrite.Get(), 2);
  // The actions run in the child before the program is loaded, so a relative program path is
  // looked up from this folder.
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // The array borrows the strings' own buffers, so program and arguments must outlive the spawn
  // call; the null added last marks its end.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawn returns the error number itself rather than setting errno.
  const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {-1, "", "posix_spawn failed: " + std::to_string(spawned)};
  // While this process holds a writing end, ReadAll would never see the end of that pipe.
  outWrite.Close();
  errWrite.Close();

  TProgramResult result{-1, "", ""};
  std::thread errors([&] { result.Err = ReadAll(errRead.Get()); });
  result.Out = ReadAll(outRead.Get());
  errors.join();
  int status = 0;
  rusage usage{};
  // wait4 reaps the child and reports the usage of that child alone. One killed by a signal hasn't
  // exited, so its Status stays -1 though its memory is still recorded.
  if (::wait4(child, &status, 0, &usage) == child) {
    if (WIFEXITED(status)) result.Status = WEXITSTATUS(status);
    // Linux gives ru_maxrss in kilobytes: 2048 becomes 2097152 bytes.
    result.PeakMemory = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
  }
  return result;
}

#endif

}  // namespace kestrane::test
