#pragma once

// The one place where the conversion core talks to the operating system.
// Every failure becomes a TIoError with the code the user is shown.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

#include "IoError.h"

namespace kestrane {

// The system calls behind TPosixFile. Tests swap them to make any step fail.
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

// An open file descriptor. The destructor closes it and ignores a failure,
// because by then another error is already on its way; Close reports it.
class TPosixFile {
 public:
  static TPosixFile OpenForReading(const std::string& path);
  // Creates the file, or empties an existing one.
  static TPosixFile CreateForWriting(const std::string& path);
  // The process's standard output, for writing. The descriptor stays the
  // process's: Close and the destructor leave it open. Failures are reported
  // as on any file.
  static TPosixFile StandardOutput();

  TPosixFile(TPosixFile&& other) noexcept;
  TPosixFile& operator=(TPosixFile&&) = delete;
  TPosixFile(const TPosixFile&) = delete;
  ~TPosixFile();

  // Reads up to size bytes; returns 0 at the end of the file.
  std::size_t Read(char* buffer, std::size_t size);

  // A file made by CreateForWriting that grows past kReserveFrom has its
  // disk space reserved kReserveStep ahead of what is written, where the
  // file system can: the kernel then writes into blocks already allocated
  // rather than reserving each block as it is written, which costs it less.
  // What is reserved past the end is given back when the file is closed.
  static constexpr off_t kReserveFrom = off_t{4} << 20;
  static constexpr off_t kReserveStep = off_t{16} << 20;
  void WriteAll(const char* data, std::size_t size);
  // Releases the descriptor even when the system reports a failure.
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  TPosixFile(int fd, std::string path, bool owned = true)
      : fd_(fd), path_(std::move(path)), owned_(owned) {}
  // Reserves space for size more bytes and a step beyond, when due. A file
  // system that cannot reserve is not asked again; its writes say whether
  // there is room.
  void ReserveFor(std::size_t size);
  // Gives back what is reserved past the end. A failure leaves the file's
  // bytes as written, only its blocks past the end still allocated.
  void GiveBackReserve() noexcept;

  int fd_;
  std::string path_;
  bool owned_;
  bool reserving_ = false;  // a new file of ours, as long as reserving works
  off_t written_ = 0;
  off_t reserved_ = 0;      // the end of the space reserved
};

// Which file a path leads to: its device and inode, the same whatever the
// path's spelling or links.
struct TFileIdentity {
  dev_t Device;
  ino_t Inode;
  friend bool operator==(const TFileIdentity&, const TFileIdentity&) = default;
};

// The identity of the file at path; none when there is no file or it cannot
// be looked at.
std::optional<TFileIdentity> FileIdentity(const std::string& path);

// True when both paths name one existing file (same device and inode),
// whatever their spelling or links.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace kestrane
