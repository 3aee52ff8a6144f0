// SPDX-License-Identifier: MIT
#pragma once

// The POSIX twin's system calls, in a table that tests swap to make any step
// fail.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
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
};

// The table in use; starts as the real calls.
TSysCalls& SysCalls();

// Turns an errno of a step on the file at path into the error shown to the
// user. ENOENT counts as a missing folder when the path's folder is missing.
TIoError IoErrorFromErrno(int error, const std::string& path);

}  // namespace kestrane
