#pragma once

// Stands in for the system calls of the file layer while a test runs: records
// every call and makes chosen calls fail, be interrupted or transfer less.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PosixFile.h"

namespace kestrane::test {

enum class TStep { Open, Read, Write, Close, Fallocate, Truncate };

inline const char* StepName(TStep step) {
  switch (step) {
    case TStep::Open: return "open";
    case TStep::Read: return "read";
    case TStep::Write: return "write";
    case TStep::Close: return "close";
    case TStep::Fallocate: return "fallocate";
    case TStep::Truncate: return "ftruncate";
  }
  return "?";
}

// One call as the spy saw it. Path is the file the call worked on; Bytes what
// a read or write moved (0 when it failed), or the length a fallocate asked
// for from Offset or an ftruncate cut to.
struct TSysCall {
  TStep Step;
  std::string Path;
  int Flags = 0;
  std::size_t Bytes = 0;
  bool Failed = false;
  off_t Offset = 0;
};

// Installs itself in SysCalls() for its lifetime. Only one may exist at a
// time.
class TSysCallSpy {
 public:
  TSysCallSpy() : saved_(SysCalls()) {
    active_ = this;
    SysCalls() = {&Open, &Read, &Write, &Close, saved_.Stat, &Fallocate, &Truncate};
  }
  ~TSysCallSpy() {
    SysCalls() = saved_;
    active_ = nullptr;
  }
  TSysCallSpy(const TSysCallSpy&) = delete;
  TSysCallSpy& operator=(const TSysCallSpy&) = delete;

  // Calls first to last (counted from 1 per step) of step fail with error. A
  // failing close still releases the descriptor, as on Linux.
  void Fail(TStep step, int first, int error, int last = 0) {
    rules_.push_back({step, first, last == 0 ? first : last, error});
  }
  // Every call of step from first on fails with error.
  void FailFrom(TStep step, int first, int error) { Fail(step, first, error, kEvery); }

  // Every other read or write returns EINTR before doing anything.
  void InterruptEveryOtherCall() { interrupt_ = true; }
  // Reads and writes move at most bytes per call.
  void LimitTransfer(std::size_t bytes) { limit_ = bytes; }

  const std::vector<TSysCall>& Calls() const { return calls_; }
  int Count(TStep step) const {
    int count = 0;
    for (const TSysCall& call : calls_) count += call.Step == step;
    return count;
  }
  // The paths opened, in order, failed opens included.
  std::vector<std::string> OpenedPaths() const {
    std::vector<std::string> paths;
    for (const TSysCall& call : calls_)
      if (call.Step == TStep::Open) paths.push_back(call.Path);
    return paths;
  }

 private:
  static constexpr int kEvery = 1 << 30;

  struct TRule {
    TStep Step;
    int First;
    int Last;
    int Error;
  };

  // The error the next call of step is to fail with, if any; counts it.
  std::optional<int> Injected(TStep step) {
    const int number = ++numbers_[step];
    for (const TRule& rule : rules_)
      if (rule.Step == step && number >= rule.First && number <= rule.Last)
        return rule.Error;
    return std::nullopt;
  }

  bool Interrupt() {
    if (!interrupt_) return false;
    interrupted_ = !interrupted_;
    return interrupted_;
  }

  std::size_t Limit(std::size_t size) const {
    return limit_ == 0 ? size : std::min(size, limit_);
  }

  ssize_t Record(TStep step, std::string path, std::size_t bytes, int flags,
                 bool failed, int error, ssize_t result, off_t offset = 0) {
    calls_.push_back({step, std::move(path), flags, bytes, failed, offset});
    if (failed) errno = error;
    return result;
  }

  static int Open(const char* path, int flags, mode_t mode) {
    TSysCallSpy& spy = *active_;
    if (const auto error = spy.Injected(TStep::Open))
      return static_cast<int>(spy.Record(TStep::Open, path, 0, flags, true, *error, -1));
    const int fd = spy.saved_.Open(path, flags, mode);
    const int error = errno;
    if (fd >= 0) spy.paths_[fd] = path;
    return static_cast<int>(spy.Record(TStep::Open, path, 0, flags, fd < 0, error, fd));
  }

  static ssize_t Read(int fd, void* buffer, std::size_t size) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.paths_[fd];
    if (spy.Interrupt()) return spy.Record(TStep::Read, path, 0, 0, true, EINTR, -1);
    if (const auto error = spy.Injected(TStep::Read))
      return spy.Record(TStep::Read, path, 0, 0, true, *error, -1);
    const ssize_t got = spy.saved_.Read(fd, buffer, spy.Limit(size));
    const int error = errno;
    return spy.Record(TStep::Read, path, got > 0 ? got : 0, 0, got < 0, error, got);
  }

  static ssize_t Write(int fd, const void* buffer, std::size_t size) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.paths_[fd];
    if (spy.Interrupt()) return spy.Record(TStep::Write, path, 0, 0, true, EINTR, -1);
    if (const auto error = spy.Injected(TStep::Write))
      return spy.Record(TStep::Write, path, 0, 0, true, *error, -1);
    const ssize_t put = spy.saved_.Write(fd, buffer, spy.Limit(size));
    const int error = errno;
    return spy.Record(TStep::Write, path, put > 0 ? put : 0, 0, put < 0, error, put);
  }

  static int Close(int fd) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.paths_[fd];
    spy.paths_.erase(fd);
    const auto injected = spy.Injected(TStep::Close);
    const int result = spy.saved_.Close(fd);
    const int error = errno;
    if (injected)
      return static_cast<int>(spy.Record(TStep::Close, path, 0, 0, true, *injected, -1));
    return static_cast<int>(spy.Record(TStep::Close, path, 0, 0, result != 0, error, result));
  }

  static int Fallocate(int fd, int mode, off_t offset, off_t length) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.paths_[fd];
    const auto bytes = static_cast<std::size_t>(length);
    if (const auto error = spy.Injected(TStep::Fallocate))
      return static_cast<int>(
          spy.Record(TStep::Fallocate, path, bytes, mode, true, *error, -1, offset));
    const int result = spy.saved_.Fallocate(fd, mode, offset, length);
    const int error = errno;
    return static_cast<int>(
        spy.Record(TStep::Fallocate, path, bytes, mode, result != 0, error, result, offset));
  }

  static int Truncate(int fd, off_t length) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.paths_[fd];
    const auto bytes = static_cast<std::size_t>(length);
    if (const auto error = spy.Injected(TStep::Truncate))
      return static_cast<int>(spy.Record(TStep::Truncate, path, bytes, 0, true, *error, -1));
    const int result = spy.saved_.Truncate(fd, length);
    const int error = errno;
    return static_cast<int>(
        spy.Record(TStep::Truncate, path, bytes, 0, result != 0, error, result));
  }

  static inline TSysCallSpy* active_ = nullptr;

  TSysCalls saved_;
  std::vector<TRule> rules_;
  std::map<TStep, int> numbers_;
  std::map<int, std::string> paths_;
  std::vector<TSysCall> calls_;
  bool interrupt_ = false;
  bool interrupted_ = false;
  std::size_t limit_ = 0;
};

// The process's open descriptors with what they refer to.
inline std::set<std::pair<std::string, std::string>> OpenFileDescriptors() {
  std::set<std::pair<std::string, std::string>> fds;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink(entry.path(), error);
    fds.emplace(entry.path().filename().string(), error ? "" : target.string());
  }
  return fds;
}

// The soft limit on descriptors under which exactly free more can be opened.
inline rlim_t LimitLeavingFree(int free) {
  auto open = OpenFileDescriptors();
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

}  // namespace kestrane::test
