// SPDX-License-Identifier: MIT
#pragma once

// Stands in for the system calls of the file layer while a test runs: records
// every call and makes chosen calls fail, be interrupted or transfer less.
// It works on the table of whichever twin the build has: an injected error
// is a code of that system (an errno, or a code of GetLastError).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include "WindowsSysCalls.h"
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "PosixSysCalls.h"
#endif

namespace kestrane::test {

// What the paths a spy reports show in place of the name of an output's
// new file, which is random: the name and what stands in for it.
inline bool IsNewOutputFile(const std::string& path) {
  const std::size_t name = path.find_last_of("/\\") + 1;
  return path.compare(name, 10, ".kestrane-") == 0 && path.ends_with(".tmp");
}
inline constexpr const char* kNewOutputFile = "(the output's new file)";

// Open, read, write and close on every system, and what an output needs to
// take its place: cutting back (ftruncate, SetEndOfFile), making it last
// (fdatasync, FlushFileBuffers), moving it (rename, MoveFileExW) and
// removing it (unlink, DeleteFileW); the reservation of disk space ahead of
// writes on Linux only.
enum class TStep { Open, Read, Write, Close, Fallocate, Truncate, Sync, Rename, Remove };

inline const char* StepName(TStep step) {
  switch (step) {
    case TStep::Open: return "open";
    case TStep::Read: return "read";
    case TStep::Write: return "write";
    case TStep::Close: return "close";
    case TStep::Fallocate: return "fallocate";
    case TStep::Truncate: return "truncate";
    case TStep::Sync: return "sync";
    case TStep::Rename: return "rename";
    case TStep::Remove: return "remove";
  }
  return "?";
}

// One call as the spy saw it. Path is the file the call worked on (a move's
// source, whose target is Target); Bytes what a read or write moved (0 when
// it failed), or the length a fallocate asked for from Offset or an
// ftruncate cut to. Flags are the open's flags (its desired access on
// Windows), fallocate's mode, or whether a move replaces; ForWriting tells
// whether an open asked to write.
struct TSysCall {
  TStep Step;
  std::string Path;
  int Flags = 0;
  std::size_t Bytes = 0;
  bool Failed = false;
  std::int64_t Offset = 0;
  bool ForWriting = false;
  std::string Target = {};
};

// Installs itself in SysCalls() for its lifetime. Only one may exist at a
// time. A look at a file's identity is not a step on a file: it passes.
class TSysCallSpy {
 public:
#ifdef _WIN32
  // Windows has no interrupted calls.
  static constexpr bool kInterruptible = false;
  TSysCallSpy() : saved_(SysCalls()) {
    active_ = this;
    SysCalls() = {&Open,  &Read, &Write, &Close, saved_.Information, saved_.SetPointer,
                  &SetEnd, &Flush, &Move,  &Delete};
  }
#else
  static constexpr bool kInterruptible = true;
  TSysCallSpy() : saved_(SysCalls()) {
    active_ = this;
    SysCalls() = {&Open,       &Read,   &Write, &Close,  saved_.Stat, &Fallocate,
                  &Truncate,   saved_.Fstat, &Sync, &Rename, &Unlink};
  }
#endif
  ~TSysCallSpy() {
    SysCalls() = saved_;
    active_ = nullptr;
  }
  TSysCallSpy(const TSysCallSpy&) = delete;
  TSysCallSpy& operator=(const TSysCallSpy&) = delete;

  // Calls first to last (counted from 1 per step) of step fail with error. A
  // failing close still releases the file, as Linux and Windows do.
  void Fail(TStep step, int first, int error, int last = 0) {
    rules_.push_back({step, first, last == 0 ? first : last, error});
  }
  // Every call of step from first on fails with error.
  void FailFrom(TStep step, int first, int error) { Fail(step, first, error, kEvery); }

  // Every other read or write returns EINTR before doing anything; only
  // where calls can be interrupted.
  void InterruptEveryOtherCall() { interrupt_ = kInterruptible; }
  // Reads and writes move at most bytes per call.
  void LimitTransfer(std::size_t bytes) { limit_ = bytes; }

  const std::vector<TSysCall>& Calls() const { return calls_; }
  int Count(TStep step) const {
    int count = 0;
    for (const TSysCall& call : calls_) count += call.Step == step;
    return count;
  }
  // The paths opened, in order, failed opens included; an output's new
  // file as kNewOutputFile.
  std::vector<std::string> OpenedPaths() const {
    std::vector<std::string> paths;
    for (const TSysCall& call : calls_)
      if (call.Step == TStep::Open)
        paths.push_back(IsNewOutputFile(call.Path) ? kNewOutputFile : call.Path);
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

  // Records a call; a failed one leaves its error where the system does,
  // after the recording, which may itself touch that place.
  void Note(TSysCall call, int error) {
    const bool failed = call.Failed;
    calls_.push_back(std::move(call));
    if (failed) SetError(error);
  }

  std::string PathOf(std::intptr_t file) {
    const auto found = paths_.find(file);
    return found == paths_.end() ? std::string() : found->second;
  }

#ifdef _WIN32
  static void SetError(int error) { ::SetLastError(static_cast<DWORD>(error)); }
  static int LastError() { return static_cast<int>(::GetLastError()); }
  static std::intptr_t Key(HANDLE file) { return reinterpret_cast<std::intptr_t>(file); }

  static HANDLE WINAPI Open(LPCWSTR path, DWORD access, DWORD sharing,
                            LPSECURITY_ATTRIBUTES security, DWORD creation, DWORD flags,
                            HANDLE model) {
    TSysCallSpy& spy = *active_;
    if (access == 0) {
      const HANDLE looked = spy.saved_.Open(path, access, sharing, security, creation, flags, model);
      if (looked != INVALID_HANDLE_VALUE) spy.looks_.insert(Key(looked));
      return looked;
    }
    const std::string name = Utf8(path);
    const bool writing = (access & GENERIC_WRITE) != 0;
    const int flagBits = static_cast<int>(access);
    if (const auto error = spy.Injected(TStep::Open)) {
      spy.Note({TStep::Open, name, flagBits, 0, true, 0, writing}, *error);
      return INVALID_HANDLE_VALUE;
    }
    const HANDLE file = spy.saved_.Open(path, access, sharing, security, creation, flags, model);
    const int error = LastError();
    if (file != INVALID_HANDLE_VALUE) spy.paths_[Key(file)] = name;
    spy.Note({TStep::Open, name, flagBits, 0, file == INVALID_HANDLE_VALUE, 0, writing}, error);
    return file;
  }

  static BOOL WINAPI Read(HANDLE file, LPVOID buffer, DWORD size, LPDWORD got,
                          LPOVERLAPPED overlapped) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.PathOf(Key(file));
    if (const auto error = spy.Injected(TStep::Read)) {
      *got = 0;
      spy.Note({TStep::Read, path, 0, 0, true}, *error);
      return FALSE;
    }
    const BOOL done = spy.saved_.Read(file, buffer, static_cast<DWORD>(spy.Limit(size)), got,
                                      overlapped);
    const int error = LastError();
    spy.Note({TStep::Read, path, 0, done ? *got : 0, !done}, error);
    return done;
  }

  static BOOL WINAPI Write(HANDLE file, LPCVOID buffer, DWORD size, LPDWORD put,
                           LPOVERLAPPED overlapped) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.PathOf(Key(file));
    if (const auto error = spy.Injected(TStep::Write)) {
      *put = 0;
      spy.Note({TStep::Write, path, 0, 0, true}, *error);
      return FALSE;
    }
    const BOOL done = spy.saved_.Write(file, buffer, static_cast<DWORD>(spy.Limit(size)), put,
                                       overlapped);
    const int error = LastError();
    spy.Note({TStep::Write, path, 0, done ? *put : 0, !done}, error);
    return done;
  }

  static BOOL WINAPI Close(HANDLE file) {
    TSysCallSpy& spy = *active_;
    if (spy.looks_.erase(Key(file)) > 0) return spy.saved_.Close(file);
    const std::string path = spy.PathOf(Key(file));
    spy.paths_.erase(Key(file));
    const auto injected = spy.Injected(TStep::Close);
    const BOOL done = spy.saved_.Close(file);
    const int error = LastError();
    if (injected) {
      spy.Note({TStep::Close, path, 0, 0, true}, *injected);
      return FALSE;
    }
    spy.Note({TStep::Close, path, 0, 0, !done}, error);
    return done;
  }

  // The steps of a handle that report nothing but their outcome.
  BOOL HandleStep(TStep step, HANDLE file, BOOL (*real)(HANDLE)) {
    const std::string path = PathOf(Key(file));
    if (const auto error = Injected(step)) {
      Note({step, path, 0, 0, true}, *error);
      return FALSE;
    }
    const BOOL done = real(file);
    const int error = LastError();
    Note({step, path, 0, 0, !done}, error);
    return done;
  }

  static BOOL WINAPI SetEnd(HANDLE file) {
    return active_->HandleStep(TStep::Truncate, file, active_->saved_.SetEnd);
  }
  static BOOL WINAPI Flush(HANDLE file) {
    return active_->HandleStep(TStep::Sync, file, active_->saved_.Flush);
  }

  static BOOL WINAPI Move(LPCWSTR from, LPCWSTR to, DWORD flags) {
    TSysCallSpy& spy = *active_;
    TSysCall call{TStep::Rename, Utf8(from), (flags & MOVEFILE_REPLACE_EXISTING) != 0};
    call.Target = Utf8(to);
    if (const auto error = spy.Injected(TStep::Rename)) {
      call.Failed = true;
      spy.Note(call, *error);
      return FALSE;
    }
    const BOOL done = spy.saved_.Move(from, to, flags);
    const int error = LastError();
    call.Failed = !done;
    spy.Note(call, error);
    return done;
  }

  static BOOL WINAPI Delete(LPCWSTR path) {
    TSysCallSpy& spy = *active_;
    if (const auto error = spy.Injected(TStep::Remove)) {
      spy.Note({TStep::Remove, Utf8(path), 0, 0, true}, *error);
      return FALSE;
    }
    const BOOL done = spy.saved_.Delete(path);
    const int error = LastError();
    spy.Note({TStep::Remove, Utf8(path), 0, 0, !done}, error);
    return done;
  }

  std::set<std::intptr_t> looks_;
#else
  static void SetError(int error) { errno = error; }

  static int Open(const char* path, int flags, mode_t mode) {
    TSysCallSpy& spy = *active_;
    const bool writing = (flags & O_ACCMODE) != O_RDONLY;
    if (const auto error = spy.Injected(TStep::Open)) {
      spy.Note({TStep::Open, path, flags, 0, true, 0, writing}, *error);
      return -1;
    }
    const int fd = spy.saved_.Open(path, flags, mode);
    const int error = errno;
    if (fd >= 0) spy.paths_[fd] = path;
    spy.Note({TStep::Open, path, flags, 0, fd < 0, 0, writing}, error);
    return fd;
  }

  static ssize_t Read(int fd, void* buffer, std::size_t size) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.PathOf(fd);
    if (spy.Interrupt()) {
      spy.Note({TStep::Read, path, 0, 0, true}, EINTR);
      return -1;
    }
    if (const auto error = spy.Injected(TStep::Read)) {
      spy.Note({TStep::Read, path, 0, 0, true}, *error);
      return -1;
    }
    const ssize_t got = spy.saved_.Read(fd, buffer, spy.Limit(size));
    const int error = errno;
    spy.Note({TStep::Read, path, 0, got > 0 ? static_cast<std::size_t>(got) : 0, got < 0}, error);
    return got;
  }

  static ssize_t Write(int fd, const void* buffer, std::size_t size) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.PathOf(fd);
    if (spy.Interrupt()) {
      spy.Note({TStep::Write, path, 0, 0, true}, EINTR);
      return -1;
    }
    if (const auto error = spy.Injected(TStep::Write)) {
      spy.Note({TStep::Write, path, 0, 0, true}, *error);
      return -1;
    }
    const ssize_t put = spy.saved_.Write(fd, buffer, spy.Limit(size));
    const int error = errno;
    spy.Note({TStep::Write, path, 0, put > 0 ? static_cast<std::size_t>(put) : 0, put < 0}, error);
    return put;
  }

  static int Close(int fd) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.PathOf(fd);
    spy.paths_.erase(fd);
    const auto injected = spy.Injected(TStep::Close);
    const int result = spy.saved_.Close(fd);
    const int error = errno;
    if (injected) {
      spy.Note({TStep::Close, path, 0, 0, true}, *injected);
      return -1;
    }
    spy.Note({TStep::Close, path, 0, 0, result != 0}, error);
    return result;
  }

  static int Fallocate(int fd, int mode, off_t offset, off_t length) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.PathOf(fd);
    const auto bytes = static_cast<std::size_t>(length);
    if (const auto error = spy.Injected(TStep::Fallocate)) {
      spy.Note({TStep::Fallocate, path, mode, bytes, true, offset}, *error);
      return -1;
    }
    const int result = spy.saved_.Fallocate(fd, mode, offset, length);
    const int error = errno;
    spy.Note({TStep::Fallocate, path, mode, bytes, result != 0, offset}, error);
    return result;
  }

  static int Sync(int fd) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.PathOf(fd);
    if (const auto error = spy.Injected(TStep::Sync)) {
      spy.Note({TStep::Sync, path, 0, 0, true}, *error);
      return -1;
    }
    const int result = spy.saved_.Sync(fd);
    const int error = errno;
    spy.Note({TStep::Sync, path, 0, 0, result != 0}, error);
    return result;
  }

  static int Rename(const char* from, const char* to, bool replace) {
    TSysCallSpy& spy = *active_;
    TSysCall call{TStep::Rename, from, replace};
    call.Target = to;
    if (const auto error = spy.Injected(TStep::Rename)) {
      call.Failed = true;
      spy.Note(call, *error);
      return -1;
    }
    const int result = spy.saved_.Rename(from, to, replace);
    const int error = errno;
    call.Failed = result != 0;
    spy.Note(call, error);
    return result;
  }

  static int Unlink(const char* path) {
    TSysCallSpy& spy = *active_;
    if (const auto error = spy.Injected(TStep::Remove)) {
      spy.Note({TStep::Remove, path, 0, 0, true}, *error);
      return -1;
    }
    const int result = spy.saved_.Unlink(path);
    const int error = errno;
    spy.Note({TStep::Remove, path, 0, 0, result != 0}, error);
    return result;
  }

  static int Truncate(int fd, off_t length) {
    TSysCallSpy& spy = *active_;
    const std::string path = spy.PathOf(fd);
    const auto bytes = static_cast<std::size_t>(length);
    if (const auto error = spy.Injected(TStep::Truncate)) {
      spy.Note({TStep::Truncate, path, 0, bytes, true}, *error);
      return -1;
    }
    const int result = spy.saved_.Truncate(fd, length);
    const int error = errno;
    spy.Note({TStep::Truncate, path, 0, bytes, result != 0}, error);
    return result;
  }
#endif

  static inline TSysCallSpy* active_ = nullptr;

  TSysCalls saved_;
  std::vector<TRule> rules_;
  std::map<TStep, int> numbers_;
  std::map<std::intptr_t, std::string> paths_;
  std::vector<TSysCall> calls_;
  bool interrupt_ = false;
  bool interrupted_ = false;
  std::size_t limit_ = 0;
};

}  // namespace kestrane::test
