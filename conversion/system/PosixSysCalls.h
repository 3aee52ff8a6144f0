// SPDX-License-Identifier: MIT
#pragma once

// The POSIX twin's system calls, in a table that tests swap to make any step
// fail, and how far ahead of its writes a new file reserves its disk space.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "IoError.h"

namespace kestrane {

// The system calls behind TFile. Errors are reported in errno.
struct TSysCalls {
  int (*Open)(const char* path, int flags, mode_t mode);
  ssize_t (*Read)(int fd, void* buffer, std::size_t size);
  ssize_t (*Write)(int fd, const void* buffer, std::size_t size);
  int (*Close)(int fd);
  int (*Stat)(const char* path, struct stat* info);
  int (*Fallocate)(int fd, int mode, off_t offset, off_t length);
  int (*Truncate)(int fd, off_t length);
  int (*Fstat)(int fd, struct stat* info);
  // fdatasync: the bytes and what reading them needs, not every time stamp.
  int (*Sync)(int fd);
  // rename, or, when replace is false, a rename that fails with EEXIST
  // where to exists.
  int (*Rename)(const char* from, const char* to, bool replace);
  int (*Unlink)(const char* path);
};

// The table in use; starts as the real calls.
TSysCalls& SysCalls();

// On Linux, a file made by TFile::CreateForWriting or TFile::CreateNew that
// grows past kReserveFrom has its disk space reserved kReserveStep ahead of
// what is written, where the file system can: the kernel then writes into
// blocks already allocated rather than reserving each block as it is
// written, which costs it less. What is reserved past the end is given back
// when the file is closed or cut back.
constexpr std::int64_t kReserveFrom = std::int64_t{4} << 20;
constexpr std::int64_t kReserveStep = std::int64_t{16} << 20;

// Turns an errno of a step on the file at path into the error shown to the
// user. ENOENT counts as a missing folder when the path's folder is missing.
TIoError IoErrorFromErrno(int error, const std::string& path);

}  // namespace kestrane
