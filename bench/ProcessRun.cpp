// SPDX-License-Identifier: MIT
#include "ProcessRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <stdexcept>

// Runs a child program in two ways: RunProcess spawns it and measures wall and CPU time, while
// PeakRssKiB forks and traces it to read its peak memory from /proc. Both reap the child through
// WaitFor and decode its status with ExitStatus. RunProcess returns a nonzero status to the
// caller; PeakRssKiB throws on one.
extern char** environ;

namespace kestrane::bench {

namespace {

// The pointers lead into the caller's strings, so argv must outlive the list unchanged; the final
// null ends it for exec.
std::vector<char*> ArgumentList(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  return args;
}

[[noreturn]] void Fail(const std::string& what, int error) {
  throw std::runtime_error(what + ": " + std::strerror(error));
}

int WaitFor(pid_t pid, rusage* usage = nullptr) {
  int status = 0;
  // A signal handler may interrupt the wait, which is then simply repeated.
  while (wait4(pid, &status, 0, usage) < 0)
    if (errno != EINTR) Fail("wait4", errno);
  return status;
}

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// A child killed by SIGKILL (9) gives 137.
int ExitStatus(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

long HighWaterMarkKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  // stol skips the blanks before the number and stops at the unit after it.
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  throw std::runtime_error("no VmHWM for process " + std::to_string(pid));
}

}  // namespace

TProcessRun RunProcess(const std::vector<std::string>& argv,
                       const std::string& stdoutPath, const std::string& stderrPath) {
  std::vector<char*> args = ArgumentList(argv);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!stderrPath.empty())
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number, so errno is not consulted.
  if (error != 0) Fail("cannot start " + argv[0], error);
  rusage usage{};
  const int status = WaitFor(pid, &usage);
  const auto end = std::chrono::steady_clock::now();
  return {std::chrono::duration<double>(end - start).count(),
          Seconds(usage.ru_utime) + Seconds(usage.ru_stime), ExitStatus(status)};
}

long PeakRssKiB(const std::vector<std::string>& argv, const std::string& stdoutPath,
                const std::string& stderrPath) {
  std::vector<char*> args = ArgumentList(argv);
  const pid_t pid = fork();
  if (pid < 0) Fail("fork", errno);
  if (pid == 0) {
    const int out = open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = stderrPath.empty()
                        ? STDERR_FILENO
                        : open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || dup2(out, STDOUT_FILENO) < 0 || err < 0 || dup2(err, STDERR_FILENO) < 0 ||
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) < 0)
      _exit(127);
    execvp(args[0], args.data());
    _exit(127);
  }

  // Stopped after the exec; from there on, stop once more just before exit.
  int status = WaitFor(pid);
  // A traced child stops with SIGTRAP once execvp succeeds; one that reached _exit(127) has exited
  // instead.
  if (!WIFSTOPPED(status)) throw std::runtime_error("cannot start " + argv[0]);
  ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
  long peak = -1;
  // Zero at first, so the SIGTRAP from the exec is not delivered to the program.
  int signal = 0;
  for (;;) {
    ptrace(PTRACE_CONT, pid, nullptr, signal);
    status = WaitFor(pid);
    if (!WIFSTOPPED(status)) break;
    signal = 0;
    // The exit event arrives as SIGTRAP with the event number in the byte above it. The child's
    // memory is still mapped then, so /proc still shows VmHWM. Other stop signals are handed on at
    // the next PTRACE_CONT.
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
      peak = HighWaterMarkKiB(pid);
    else
      signal = WSTOPSIG(status);
  }
  if (ExitStatus(status) != 0)
    throw std::runtime_error(argv[0] + " failed with status " +
                             std::to_string(ExitStatus(status)));
  return peak;
}

}  // namespace kestrane::bench
