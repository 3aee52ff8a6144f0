// SPDX-License-Identifier: MIT
#pragma once

// The peak memory of the process so far, in bytes: its largest resident
// set on Linux, its peak working set on Windows.

#include <cstddef>

#ifdef _WIN32
#include "WindowsSysCalls.h"
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace kestrane::test {

inline std::size_t PeakMemory() {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
  return counters.PeakWorkingSetSize;
#else
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
#endif
}

}  // namespace kestrane::test
