// SPDX-License-Identifier: MIT
#include "File.h"
#include "ClosedPipe.h"
#include "PosixSysCalls.h"
#include "UnfinishedFile.h"
#include "UnfinishedSlot.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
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

// A file system without the move that keeps what is there (some network
// ones) is asked first whether something is there: a run that starts in
// between loses its file to this one's, as with any replacing move.
int SysRename(const char* from, const char* to, bool replace) {
  if (replace) return ::rename(from, to);
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
  struct stat info {};
  if (::lstat(to, &info) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from, to);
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
  static TSysCalls calls{SysOpen,   ::read,     ::write,    ::close,   ::stat, ::fallocate,
                         ::ftruncate, ::fstat, ::fdatasync, SysRename, ::unlink};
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

// O_NOCTTY: a terminal named as the output is written, not made the
// process's own.
std::optional<TFile> TFile::OpenExistingForWriting(const std::string& path) {
  const int fd = SysCalls().Open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC, 0);
  if (fd >= 0) return TFile(new TOpenFile{fd, path});
  const TIoError error = IoErrorFromErrno(errno, path);
  if (error.Code() == 2) return std::nullopt;
  throw error;
}

// The file is made for its owner alone, then opened to the model's
// permissions, which the process's umask may have narrowed: at no time may
// it be read by more than the model lets.
std::optional<TFile> TFile::CreateNew(const std::string& path, const std::string& shown,
                                      const TFile* model, bool& denied) {
  struct stat info {};
  const bool modelled = model != nullptr && SysCalls().Fstat(model->open_->fd, &info) == 0;
  const mode_t mode = modelled ? (info.st_mode & 0777) : 0666;
  const int fd = SysCalls().Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                 modelled ? mode & 0700 : mode);
  if (fd < 0) {
    denied = errno == EACCES || errno == EPERM || errno == EROFS;
    if (errno == EEXIST || denied) return std::nullopt;
    throw IoErrorFromErrno(errno, shown);
  }
  // Only root, or the model's owner, may hand the file to that owner; a
  // file that stays the process's is no less private.
  if (modelled) {
    [[maybe_unused]] const int handed = ::fchown(fd, info.st_uid, info.st_gid);
    ::fchmod(fd, mode);
  }
  return TFile(new TOpenFile{fd, shown, true, true});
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
      if (errno == EPIPE) throw TClosedPipe(IoErrorFromErrno(errno, file.path));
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

std::uint64_t TFile::Written() const { return static_cast<std::uint64_t>(open_->written); }

bool TFile::IsOnDisk() const {
  struct stat info {};
  return SysCalls().Fstat(open_->fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool TFile::IsReplaceable() const { return IsOnDisk(); }

void TFile::CutBack(std::uint64_t size) {
  TOpenFile& file = *open_;
  if (SysCalls().Truncate(file.fd, static_cast<off_t>(size)) != 0)
    throw IoErrorFromErrno(errno, file.path);
  file.written = static_cast<std::int64_t>(size);
  file.reserved = 0;
}

void TFile::Sync() {
  if (SysCalls().Sync(open_->fd) != 0) throw IoErrorFromErrno(errno, open_->path);
}

// realpath where the links lead to a file. Where they lead to none, as a
// link whose file was deleted or never made, realpath fails: each link is
// then read in turn, as open would follow it to create the file, up to the
// kernel's own limit of links in one path.
std::string LinkTarget(const std::string& path) {
  constexpr int kMostLinks = 40;
  std::string target = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    const std::unique_ptr<char, decltype(&::free)> real(::realpath(target.c_str(), nullptr),
                                                        ::free);
    if (real) return real.get();
    // Never the link itself in place of the file it leads to.
    if (errno != ENOENT) throw IoErrorFromErrno(errno, path);
    std::string link(PATH_MAX, '\0');
    const ssize_t size = ::readlink(target.c_str(), link.data(), link.size());
    if (size < 0) return target;  // no link: the file is to be made here
    if (static_cast<std::size_t>(size) == link.size()) throw IoErrorFromErrno(ENAMETOOLONG, path);
    link.resize(static_cast<std::size_t>(size));
    target = link.starts_with('/') ? link : PathBeside(target, link);
  }
  throw IoErrorFromErrno(ELOOP, path);
}

std::string PathBeside(const std::string& path, const std::string& name) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

bool MoveIntoPlace(const std::string& from, const std::string& to, bool replace,
                   const std::string& shown) {
  if (SysCalls().Rename(from.c_str(), to.c_str(), replace) == 0) return true;
  if (!replace && errno == EEXIST) return false;
  throw IoErrorFromErrno(errno, shown);
}

void RemoveFile(const std::string& path) noexcept { SysCalls().Unlink(path.c_str()); }

namespace {

TUnfinishedSlot<char> unfinished;

}  // namespace

void KeepUnfinished(const std::string& path) { unfinished.Keep(path); }

void ForgetUnfinished() noexcept { unfinished.Forget(); }

void RemoveUnfinished() noexcept {
  unfinished.Remove([](const char* path) { ::unlink(path); });
}

std::optional<TFileIdentity> FileIdentity(const std::string& path) {
  struct stat info {};
  if (SysCalls().Stat(path.c_str(), &info) != 0) return std::nullopt;
  return TFileIdentity{static_cast<std::uint64_t>(info.st_dev),
                       static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace kestrane
