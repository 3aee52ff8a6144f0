// SPDX-License-Identifier: MIT
#pragma once

// Files held in memory and served to the conversion through the table of
// system calls, so that a fuzz run touches no disk.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "PosixSysCalls.h"

namespace kestrane::fuzz {

// Installs itself in SysCalls() for its lifetime; one may exist at a time.
// Paths are names in a flat map: a missing name fails to open with ENOENT.
class TMemoryFiles {
 public:
  TMemoryFiles();
  ~TMemoryFiles();
  TMemoryFiles(const TMemoryFiles&) = delete;
  TMemoryFiles& operator=(const TMemoryFiles&) = delete;

  void Put(const std::string& path, std::string_view bytes);
  void Remove(const std::string& path) { files_.erase(path); }
  std::size_t Count() const { return files_.size(); }
  // The file's bytes; empty when there is no such file.
  const std::string& Bytes(const std::string& path) const;
  // Reads return at most this many bytes (0: as many as asked for), so that
  // line ends and Ctrl-Z fall on every buffer boundary.
  void LimitReads(std::size_t bytes) { readLimit_ = bytes; }
  // Descriptors opened and not yet closed.
  int OpenCount() const;

 private:
  struct TOpenFile {
    std::string* Data = nullptr;  // null: the slot is free
    std::size_t Position = 0;
  };
  static int Open(const char* path, int flags, mode_t mode);
  static ssize_t Read(int fd, void* buffer, std::size_t size);
  static ssize_t Write(int fd, const void* buffer, std::size_t size);
  static int Close(int fd);
  static int Stat(const char* path, struct stat* info);
  // Memory has no disk space to reserve: a file system without fallocate.
  static int Fallocate(int fd, int mode, off_t offset, off_t length);
  static int Truncate(int fd, off_t length);
  static int Fstat(int fd, struct stat* info);
  static int Sync(int fd);
  static int Rename(const char* from, const char* to, bool replace);
  static int Unlink(const char* path);
  static TOpenFile* Find(int fd);

  static TMemoryFiles* active_;
  TSysCalls saved_;
  std::map<std::string, std::string, std::less<>> files_;
  std::vector<TOpenFile> open_;
  std::size_t readLimit_ = 0;
};

}  // namespace kestrane::fuzz
