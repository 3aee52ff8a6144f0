// SPDX-License-Identifier: MIT
#include "File.h"
#include "PosixSysCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace kestrane {

namespace {

int SysOpen(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

bool FolderOfPathExists(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return true;
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  struct stat info {};
  return SysCalls().Stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

TSysCalls& SysCalls() {
  static TSysCalls calls{SysOpen, ::read, ::write, ::close, ::stat, ::fallocate, ::ftruncate};
  return calls;
}

TIoError IoErrorFromErrno(int error, const std::string& path) {
  switch (error) {
    case ENOENT: return IoErrorWithCode(FolderOfPathExists(path) ? 2 : 3, path);
    case ENOTDIR: return IoErrorWithCode(3, path);
    case EMFILE:
    case ENFILE: return IoErrorWithCode(4, path);
    case EACCES:
    case EPERM:
    case EROFS: return IoErrorWithCode(5, path);
  }
  // The errno stands in the message as it is, even where its number equals
  // one of the codes above (EIO is 5): the message must say what happened.
  return TIoError(error, "I/O error " + std::to_string(error), path);
}

TFile TFile::OpenForReading(const std::string& path) {
  const int fd = SysCalls().Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) throw IoErrorFromErrno(errno, path);
  return TFile(fd, path);
}

TFile TFile::CreateForWriting(const std::string& path) {
  const int fd = SysCalls().Open(
      path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw IoErrorFromErrno(errno, path);
  TFile file(fd, path);
  file.reserving_ = true;
  return file;
}

TFile TFile::StandardOutput() { return TFile(STDOUT_FILENO, "-", false); }

TFile::TFile(TFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kClosed)),
      path_(std::move(other.path_)),
      owned_(other.owned_),
      reserving_(other.reserving_),
      written_(other.written_),
      reserved_(std::exchange(other.reserved_, 0)) {}

TFile::~TFile() {
  if (handle_ == kClosed) return;
  GiveBackReserve();
  if (owned_) SysCalls().Close(Descriptor(handle_));
}

std::size_t TFile::Read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = SysCalls().Read(Descriptor(handle_), buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw IoErrorFromErrno(errno, path_);
  }
}

void TFile::WriteAll(const char* data, std::size_t size) {
  ReserveFor(size);
  while (size > 0) {
    const ssize_t put = SysCalls().Write(Descriptor(handle_), data, size);
    if (put < 0) {
      if (errno == EINTR) continue;
      throw IoErrorFromErrno(errno, path_);
    }
    data += put;
    size -= static_cast<std::size_t>(put);
    written_ += put;
  }
}

void TFile::ReserveFor(std::size_t size) {
  const std::int64_t end = written_ + static_cast<std::int64_t>(size);
  if (!reserving_ || end <= std::max(reserved_, kReserveFrom)) return;
  const std::int64_t from = std::max(reserved_, written_);
  const std::int64_t length = end - from + kReserveStep;
  // Only the space: the file's size stays that of what is written. A file
  // system short of space may have reserved part of it before it failed:
  // that part is given back at once, lest the file's own writes find the
  // disk full.
  reserved_ = from + length;
  if (SysCalls().Fallocate(Descriptor(handle_), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from),
                           static_cast<off_t>(length)) != 0) {
    reserving_ = false;
    GiveBackReserve();
  }
}

void TFile::GiveBackReserve() noexcept {
  if (reserved_ > written_) SysCalls().Truncate(Descriptor(handle_), static_cast<off_t>(written_));
  reserved_ = 0;
}

void TFile::Close() {
  // Linux releases the descriptor even when close fails, so it is never
  // closed twice, and EINTR is not retried.
  if (handle_ != kClosed) GiveBackReserve();
  const std::intptr_t handle = std::exchange(handle_, kClosed);
  if (handle != kClosed && owned_ && SysCalls().Close(Descriptor(handle)) != 0 && errno != EINTR)
    throw IoErrorFromErrno(errno, path_);
}

std::optional<TFileIdentity> FileIdentity(const std::string& path) {
  struct stat info {};
  if (SysCalls().Stat(path.c_str(), &info) != 0) return std::nullopt;
  return TFileIdentity{static_cast<std::uint64_t>(info.st_dev),
                       static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace kestrane
