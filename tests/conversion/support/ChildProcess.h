// SPDX-License-Identifier: MIT
#pragma once

// Checks that must run in a child process: lowered limits and a dropped
// identity must not stay with the test process.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace kestrane::test {

// Runs check in a child process and returns what it returned.
inline std::string InChild(const std::function<std::string()>& check) {
  int ends[2];
  if (::pipe(ends) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    ::close(ends[0]);
    const std::string result = check();
    [[maybe_unused]] const auto written = ::write(ends[1], result.data(), result.size());
    ::_exit(0);
  }
  ::close(ends[1]);
  std::string result;
  char buffer[256];
  for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<std::size_t>(got));
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return result;
}

// Root reads and writes whatever the permissions say: become nobody.
inline bool DropPrivileges() {
  return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
}

}  // namespace kestrane::test
