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
  // Opens the file at path for writing and leaves its bytes as they are:
  // whether an output may be written is known before anything changes.
  // None when there is no file at path; a missing folder and any other
  // failure throw, as creating the file would.
  static std::optional<TFile> OpenExistingForWriting(const std::string& path);
  // Creates a file at path, which must be new, for writing: none when a
  // file of that name is there, and none with denied set when the folder
  // takes no new file from this process. Nobody may read it whom its model
  // would not let: on POSIX it takes model's permissions and, where it may,
  // its owner; with no model, those of a new file. Other failures throw,
  // naming shown.
  static std::optional<TFile> CreateNew(const std::string& path, const std::string& shown,
                                        const TFile* model, bool& denied);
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

  // The bytes that reached the file through WriteAll, those of a write
  // that failed part way included.
  std::uint64_t Written() const;
  // Whether the file lies on a disk, rather than being a device, a pipe or
  // a console.
  bool IsOnDisk() const;
  // Whether another file may be put in this one's place: a file on a disk
  // that, on Windows, no other program holds against it.
  bool IsReplaceable() const;
  // Cuts the file to its first size bytes, at most those written, and gives
  // back any disk space reserved past them; nothing is written after it.
  void CutBack(std::uint64_t size);
  // Returns once the file's bytes are on the disk itself, where a power cut
  // leaves them.
  void Sync();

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

// The file that path leads to through its links, where a file put in its
// place must go so that the links stay and lead to it: where the last link
// leads when no file is there yet, path itself when it is no link. On
// Windows, a symbolic link that leads to no file is taken as path. Throws,
// naming path, where its links cannot be followed.
std::string LinkTarget(const std::string& path);

// The path of name in the folder of the file at path.
std::string PathBeside(const std::string& path, const std::string& name);

// Puts the file at from in the place of to, in one step: a reader of to
// finds the one file or the other, never a part. When replace is false, a
// file already at to stays and false is returned. Failures name shown.
bool MoveIntoPlace(const std::string& from, const std::string& to, bool replace,
                   const std::string& shown);

// Removes the file at path, where it can.
void RemoveFile(const std::string& path) noexcept;

}  // namespace kestrane
