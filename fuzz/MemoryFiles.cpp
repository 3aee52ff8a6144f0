// SPDX-License-Identifier: MIT
#include "MemoryFiles.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace kestrane::fuzz {

namespace {
// Far above the descriptors the process really has.
constexpr int kFirstDescriptor = 1000;
// Bytes() returns a reference, so the answer for a missing name must outlive the call.
const std::string kNoBytes;
}  // namespace

// The handlers in the table are static and get no object, so they reach the installed instance
// through this pointer.
TMemoryFiles* TMemoryFiles::active_ = nullptr;

// The old table is copied into saved_ before it is overwritten. The new entries are positional and
// must follow the field order of TSysCalls.
TMemoryFiles::TMemoryFiles() : saved_(SysCalls()) {
  active_ = this;
  SysCalls() = {&Open,     &Read,  &Write, &Close,  &Stat,  &Fallocate,
                &Truncate, &Fstat, &Sync,  &Rename, &Unlink};
}

TMemoryFiles::~TMemoryFiles() {
  SysCalls() = saved_;
  active_ = nullptr;
}

// Assigning to a name already present keeps its map node, so the string's address, which Stat
// reports as st_ino, does not change.
void TMemoryFiles::Put(const std::string& path, std::string_view bytes) {
  files_[path].assign(bytes);
}

const std::string& TMemoryFiles::Bytes(const std::string& path) const {
  const auto file = files_.find(path);
  return file == files_.end() ? kNoBytes : file->second;
}

// Closed slots stay in open_ with null Data, so the vector's size would count too many.
int TMemoryFiles::OpenCount() const {
  return static_cast<int>(std::count_if(open_.begin(), open_.end(),
                                        [](const TOpenFile& f) { return f.Data != nullptr; }));
}

int TMemoryFiles::Open(const char* path, int flags, mode_t) {
  auto file = active_->files_.find(std::string_view(path));
  if (file != active_->files_.end() && (flags & O_CREAT) != 0 && (flags & O_EXCL) != 0) {
    errno = EEXIST;
    return -1;
  }
  if (file == active_->files_.end()) {
    if ((flags & O_CREAT) == 0) {
      errno = ENOENT;
      return -1;
    }
    file = active_->files_.emplace(path, std::string()).first;
  }
  // Truncation empties the string in place, so the map entry and its address survive.
  if ((flags & O_TRUNC) != 0) file->second.clear();
  auto& open = active_->open_;
  auto slot = std::find_if(open.begin(), open.end(),
                           [](const TOpenFile& f) { return f.Data == nullptr; });
  // The lowest free slot is reused before the vector grows: with 1000, 1001 and 1002 open, closing
  // 1001 makes the next Open return 1001. Data may point into the map because inserting other
  // names never moves a std::map element.
  if (slot == open.end()) slot = open.insert(open.end(), TOpenFile{});
  *slot = {&file->second, 0};
  return kFirstDescriptor + static_cast<int>(slot - open.begin());
}

TMemoryFiles::TOpenFile* TMemoryFiles::Find(int fd) {
  const auto index = static_cast<std::size_t>(fd - kFirstDescriptor);
  if (fd < kFirstDescriptor || index >= active_->open_.size() ||
      active_->open_[index].Data == nullptr)
    return nullptr;
  // The pointer is good only until an Open that grows open_, so handlers look it up afresh on each
  // call.
  return &active_->open_[index];
}

ssize_t TMemoryFiles::Read(int fd, void* buffer, std::size_t size) {
  TOpenFile* file = Find(fd);
  if (file == nullptr) {
    errno = EBADF;
    return -1;
  }
  if (active_->readLimit_ != 0) size = std::min(size, active_->readLimit_);
  // For a file of 10 bytes and a limit of 4, successive large reads return 4, 4, 2 and then 0,
  // which the caller sees as end of file.
  const std::size_t count = std::min(size, file->Data->size() - file->Position);
  std::memcpy(buffer, file->Data->data() + file->Position, count);
  file->Position += count;
  return static_cast<ssize_t>(count);
}

ssize_t TMemoryFiles::Write(int fd, const void* buffer, std::size_t size) {
  TOpenFile* file = Find(fd);
  if (file == nullptr) {
    errno = EBADF;
    return -1;
  }
  // Bytes go to the end of the string and Position plays no part, so after a Truncate writing
  // continues at the new length.
  file->Data->append(static_cast<const char*>(buffer), size);
  return static_cast<ssize_t>(size);
}

int TMemoryFiles::Close(int fd) {
  TOpenFile* file = Find(fd);
  if (file == nullptr) {
    errno = EBADF;
    return -1;
  }
  // This frees the slot only; the bytes stay in files_ under their name.
  file->Data = nullptr;
  return 0;
}

int TMemoryFiles::Fallocate(int, int, off_t, off_t) {
  errno = EOPNOTSUPP;
  return -1;
}

int TMemoryFiles::Truncate(int fd, off_t length) {
  TOpenFile* file = Find(fd);
  if (file == nullptr || length < 0) {
    errno = file == nullptr ? EBADF : EINVAL;
    return -1;
  }
  // A shorter length cuts the tail, and a longer one fills with zero bytes, as ftruncate does.
  file->Data->resize(static_cast<std::size_t>(length));
  return 0;
}

int TMemoryFiles::Fstat(int fd, struct stat* info) {
  if (Find(fd) == nullptr) {
    errno = EBADF;
    return -1;
  }
  *info = {};
  info->st_mode = S_IFREG | 0644;
  return 0;
}

int TMemoryFiles::Sync(int fd) {
  if (Find(fd) != nullptr) return 0;
  errno = EBADF;
  return -1;
}

// Only closed files are moved: the bytes of an open one stay where its
// descriptor finds them.
int TMemoryFiles::Rename(const char* from, const char* to, bool replace) {
  auto& files = active_->files_;
  const auto source = files.find(std::string_view(from));
  if (source == files.end()) {
    errno = ENOENT;
    return -1;
  }
  // The refusal comes before anything is moved, so both files are left as they were.
  if (!replace && files.contains(std::string_view(to))) {
    errno = EEXIST;
    return -1;
  }
  // The bytes are taken out first because erase destroys the string that holds them. With replace
  // set, renaming a file to its own name therefore keeps its content.
  std::string bytes = std::move(source->second);
  files.erase(source);
  files[to] = std::move(bytes);
  return 0;
}

int TMemoryFiles::Unlink(const char* path) {
  if (active_->files_.erase(std::string(path)) > 0) return 0;
  errno = ENOENT;
  return -1;
}

// A file's identity is where its bytes are kept, which stays put while the
// file exists.
int TMemoryFiles::Stat(const char* path, struct stat* info) {
  const auto file = active_->files_.find(std::string_view(path));
  if (file == active_->files_.end()) {
    errno = ENOENT;
    return -1;
  }
  *info = {};
  info->st_mode = S_IFREG | 0644;
  info->st_ino = reinterpret_cast<std::uintptr_t>(&file->second);
  info->st_size = static_cast<off_t>(file->second.size());
  return 0;
}

}  // namespace kestrane::fuzz
