// SPDX-License-Identifier: MIT
#include "File.h"
#include "PosixSysCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace kestrane {

namespace {

int SysOpen(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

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

// A new file reserves its disk space ahead of its writes (PosixSysCalls.h)
// and gives back what lies past its end when it is closed.
struct TFile::TOpenFile {
  int fd;
  std::string path;
  bool owned = true;        // standard output stays the process's
  bool reserving = false;   // a new file of ours, as long as reserving works
  std::int64_t written = 0;
  std::int64_t reserved = 0;  // the end of the space reserved

  // Reserves space for size more bytes and a step beyond, when due. A file
  // system that cannot reserve is not asked again; its writes say whether
  // there is room.
  void ReserveFor(std::size_t size) {
    const std::int64_t end = written + static_cast<std::int64_t>(size);
    if (!reserving || end <= std::max(reserved, kReserveFrom)) return;
    const std::int64_t from = std::max(reserved, written);
    const std::int64_t length = end - from + kReserveStep;
    // Only the space: the file's size stays that of what is written. A file
    // system short of space may have reserved part of it before it failed:
    // that part is given back at once, lest the file's own writes find the
    // disk full.
    reserved = from + length;
    if (SysCalls().Fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from),
                             static_cast<off_t>(length)) != 0) {
      reserving = false;
      GiveBackReserve();
    }
  }

  // Gives back what is reserved past the end. A failure leaves the file's
  // bytes as written, only its blocks past the end still allocated.
  void GiveBackReserve() noexcept {
    if (reserved > written) SysCalls().Truncate(fd, static_cast<off_t>(written));
    reserved = 0;
  }
};

void TFile::TCloseQuietly::operator()(TOpenFile* file) const noexcept {
  file->GiveBackReserve();
  if (file->owned) SysCalls().Close(file->fd);
  delete file;
}

TFile TFile::OpenForReading(const std::string& path) {
  const int fd = SysCalls().Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) throw IoErrorFromErrno(errno, path);
  return TFile(new TOpenFile{fd, path});
}

TFile TFile::CreateForWriting(const std::string& path) {
  const int fd = SysCalls().Open(
      path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw IoErrorFromErrno(errno, path);
  return TFile(new TOpenFile{fd, path, true, true});
}

TFile TFile::StandardOutput() { return TFile(new TOpenFile{STDOUT_FILENO, "-", false}); }

std::size_t TFile::Read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = SysCalls().Read(open_->fd, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw IoErrorFromErrno(errno, open_->path);
  }
}

void TFile::WriteAll(const char* data, std::size_t size) {
  TOpenFile& file = *open_;
  file.ReserveFor(size);
  while (size > 0) {
    const ssize_t put = SysCalls().Write(file.fd, data, size);
    if (put < 0) {
      if (errno == EINTR) continue;
      throw IoErrorFromErrno(errno, file.path);
    }
    data += put;
    size -= static_cast<std::size_t>(put);
    file.written += put;
  }
}

void TFile::Close() {
  if (!open_) return;
  // Linux releases the descriptor even when close fails, so it is never
  // closed twice, and EINTR is not retried.
  const std::unique_ptr<TOpenFile> file(open_.release());
  file->GiveBackReserve();
  if (file->owned && SysCalls().Close(file->fd) != 0 && errno != EINTR)
    throw IoErrorFromErrno(errno, file->path);
}

std::optional<TFileIdentity> FileIdentity(const std::string& path) {
  struct stat info {};
  if (SysCalls().Stat(path.c_str(), &info) != 0) return std::nullopt;
  return TFileIdentity{static_cast<std::uint64_t>(info.st_dev),
                       static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace kestrane
