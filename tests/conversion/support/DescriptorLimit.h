// SPDX-License-Identifier: MIT
#pragma once

// A limit on the files the process may open, lowered for a while so that
// exactly a number more can be opened. Linux has such a limit per process;
// Windows has none that a test can lower, and there the limit changes
// nothing.

#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#endif

#include "OpenFiles.h"

namespace kestrane::test {

#ifdef _WIN32
class TDescriptorLimit {
 public:
  explicit TDescriptorLimit(int) {}
  bool Set() const { return true; }
  bool Restore() { return true; }
};
#else
// The soft limit on descriptors under which exactly free more can be opened.
inline rlim_t LimitLeavingFree(int free) {
  auto open = OpenFiles("");
  // The listing's own descriptor was the lowest free one; it is free again.
  const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ::close(lowest);
  open.erase(std::find_if(open.begin(), open.end(), [&](const auto& descriptor) {
    return descriptor.first == std::to_string(lowest);
  }));
  std::set<rlim_t> numbers;
  for (const auto& descriptor : open) numbers.insert(std::stoul(descriptor.first));
  rlim_t limit = 0;
  for (int counted = 0; counted < free; ++limit) counted += !numbers.contains(limit);
  return limit;
}

class TDescriptorLimit {
 public:
  explicit TDescriptorLimit(int free) {
    saved_ok_ = ::getrlimit(RLIMIT_NOFILE, &saved_) == 0;
    rlimit limit = saved_;
    limit.rlim_cur = LimitLeavingFree(free);
    set_ = saved_ok_ && ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
  }
  ~TDescriptorLimit() { Restore(); }
  TDescriptorLimit(const TDescriptorLimit&) = delete;
  TDescriptorLimit& operator=(const TDescriptorLimit&) = delete;

  bool Set() const { return set_; }
  // Raises the limit again; true when it is as it was.
  bool Restore() {
    if (!set_) return saved_ok_;
    set_ = false;
    return ::setrlimit(RLIMIT_NOFILE, &saved_) == 0;
  }

 private:
  rlimit saved_{};
  bool saved_ok_ = false;
  bool set_ = false;
};
#endif

}  // namespace kestrane::test
