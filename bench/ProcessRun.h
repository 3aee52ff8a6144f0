// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace kestrane::bench {

// What one finished child process cost.
struct TProcessRun {
  double Seconds = 0;     // wall time from spawn to reaped
  double CpuSeconds = 0;  // user and system time of the child
  int ExitStatus = 0;     // exit code, or 128 + signal
};

// Runs argv[0] (searched on PATH) with argv, its standard output going to
// stdoutPath (created or emptied) and its standard error to stderrPath when
// one is given, and waits for it. Throws std::runtime_error when it cannot
// be started.
TProcessRun RunProcess(const std::vector<std::string>& argv,
                       const std::string& stdoutPath,
                       const std::string& stderrPath = {});

// Runs argv like RunProcess and returns the peak resident set size (VmHWM)
// of the program itself, in KiB, read just before it exits. getrusage's
// ru_maxrss would also count the spawning process's pages from before the
// exec. The child runs traced, so its time means nothing.
long PeakRssKiB(const std::vector<std::string>& argv, const std::string& stdoutPath,
                const std::string& stderrPath = {});

}  // namespace kestrane::bench
