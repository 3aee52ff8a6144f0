// SPDX-License-Identifier: MIT
#pragma once

// The one place where the conversion core talks to the operating system:
// an open file, and which file a path leads to. Twins in PosixFile.cpp and
// WindowsFile.cpp implement it; the build picks one. Every failure becomes
// a TIoError with the code the user is shown.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "IoError.h"

namespace kestrane {

// An open file. The destructor closes it and ignores a failure, because by
// then another error is already on its way; Close reports it.
class TFile {
 public:
  // Paths are UTF-8.
  static TFile OpenForReading(const std::string& path);
  // Creates the file, or empties an existing one.
  static TFile CreateForWriting(const std::string& path);
  // The process's standard output, for writing, its bytes as they are. It
  // stays the process's: Close and the destructor leave it open. Failures
  // are reported as on any file.
  static TFile StandardOutput();

  TFile(TFile&& other) noexcept;
  TFile& operator=(TFile&&) = delete;
  TFile(const TFile&) = delete;
  ~TFile();

  // Reads up to size bytes; returns 0 at the end of the file.
  std::size_t Read(char* buffer, std::size_t size);

  // On Linux, a file made by CreateForWriting that grows past kReserveFrom
  // has its disk space reserved kReserveStep ahead of what is written, where
  // the file system can: the kernel then writes into blocks already
  // allocated rather than reserving each block as it is written, which costs
  // it less. What is reserved past the end is given back when the file is
  // closed.
  static constexpr std::int64_t kReserveFrom = std::int64_t{4} << 20;
  static constexpr std::int64_t kReserveStep = std::int64_t{16} << 20;
  void WriteAll(const char* data, std::size_t size);
  // Releases the file even when the system reports a failure.
  void Close();
  bool IsOpen() const { return handle_ != kClosed; }

 private:
  // A descriptor or a handle, as the system has it; -1 is neither.
  static constexpr std::intptr_t kClosed = -1;

  TFile(std::intptr_t handle, std::string path, bool owned = true)
      : handle_(handle), path_(std::move(path)), owned_(owned) {}
  // Reserves space for size more bytes and a step beyond, when due. A file
  // system that cannot reserve is not asked again; its writes say whether
  // there is room.
  void ReserveFor(std::size_t size);
  // Gives back what is reserved past the end. A failure leaves the file's
  // bytes as written, only its blocks past the end still allocated.
  void GiveBackReserve() noexcept;

  std::intptr_t handle_;
  std::string path_;
  bool owned_;
  bool reserving_ = false;  // a new file of ours, as long as reserving works
  std::int64_t written_ = 0;
  std::int64_t reserved_ = 0;  // the end of the space reserved
};

// Which file a path leads to, the same whatever the path's spelling or
// links: its device and inode, or its volume's serial number and its index
// in the volume.
struct TFileIdentity {
  std::uint64_t Volume;
  std::uint64_t Index;
  friend bool operator==(const TFileIdentity&, const TFileIdentity&) = default;
};

// The identity of the file at path; none when there is no file or it cannot
// be looked at.
std::optional<TFileIdentity> FileIdentity(const std::string& path);

// True when both paths name one existing file, whatever their spelling or
// links.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace kestrane
