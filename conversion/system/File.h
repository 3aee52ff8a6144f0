// SPDX-License-Identifier: MIT
#pragma once

// The one place where the conversion core talks to the operating system:
// an open file, and which file a path leads to. Twins in PosixFile.cpp and
// WindowsFile.cpp implement it; the build picks one. Every failure becomes
// a TIoError with the code the user is shown.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "IoError.h"

namespace kestrane {

// An open file. The destructor closes it and ignores a failure, because by
// then another error is already on its way; Close reports it.
class TFile {
 public:
  // Paths are UTF-8. The twin hands them to the system as it takes names:
  // the bytes as they are on POSIX, in UTF-16 on Windows.
  static TFile OpenForReading(const std::string& path);
  // Creates the file, or empties an existing one.
  static TFile CreateForWriting(const std::string& path);
  // The process's standard output, for writing, its bytes as they are. It
  // stays the process's: Close and the destructor leave it open. Failures
  // are reported as on any file.
  static TFile StandardOutput();

  TFile(TFile&&) noexcept = default;
  TFile& operator=(TFile&&) = delete;
  TFile(const TFile&) = delete;
  ~TFile() = default;

  // Reads up to size bytes; returns 0 at the end of the file.
  std::size_t Read(char* buffer, std::size_t size);
  void WriteAll(const char* data, std::size_t size);
  // Releases the file even when the system reports a failure.
  void Close();
  bool IsOpen() const { return open_ != nullptr; }

 private:
  // The open file as its twin keeps it: the descriptor or handle, the path
  // for the errors, and whatever else that system needs.
  struct TOpenFile;
  // Closes the file and ignores a failure.
  struct TCloseQuietly {
    void operator()(TOpenFile* file) const noexcept;
  };

  explicit TFile(TOpenFile* file) : open_(file) {}

  std::unique_ptr<TOpenFile, TCloseQuietly> open_;  // none once closed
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
