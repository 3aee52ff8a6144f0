// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "FileBuffer.h"
#include "File.h"

namespace kestrane {

// Buffered writing of a text file whose lines end in CR LF. The file receives
// the text in pieces of the buffer's size whenever the buffer fills, which
// may be in the middle of a line: the system writes whole pages fastest. A
// failed write throws TIoError and nothing more is written to the file after
// it.
class TTextWriter {
 public:
  // Creates the file, or empties an existing one.
  explicit TTextWriter(const std::string& path);
  // Writes to a file already open for writing, standard output for one,
  // through buffer, which outlives the writer, or through a buffer of its
  // own where buffer is empty: the file receives the text in pieces of the
  // buffer's size.
  explicit TTextWriter(TFile file, std::span<char> buffer = {});
  // Writes out what is still buffered (unless a write failed) and closes the
  // file, ignoring failures: used when a run stops on another error.
  ~TTextWriter();
  TTextWriter(const TTextWriter&) = delete;
  TTextWriter& operator=(const TTextWriter&) = delete;

  void WriteLine(std::string_view line);
  // Writes text as it is: its lines end with the CR LF they hold.
  void Write(std::string_view text);

  // Text may also be put together in the buffer itself, saving a copy.
  // Space gives the place for at most size characters, or nullptr when the
  // buffer has less room left: then the text goes through Write. Commit adds
  // the text put at Space up to end.
  char* Space(std::size_t size) {
    return size <= buffer_.size() - used_ ? buffer_.data() + used_ : nullptr;
  }
  void Commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

  // Writes out the buffer and closes the file (standard output stays open);
  // throws the first failure.
  void Close();

  // Writes out the buffer and leaves the file open; throws a failure.
  void WriteOut();
  // The text given so far, written out or buffered.
  std::uint64_t Size() const { return writtenOut_ + used_; }
  // A write failed: nothing more will reach the file.
  bool Failed() const { return failed_; }
  TFile& File() { return file_; }
  const TFile& File() const { return file_; }

 private:
  // Of a buffer of the writer's own.
  static constexpr std::size_t kOwnBufferSize = 64 * 1024;

  TFile file_;
  TFileBuffer buffer_;
  std::size_t used_ = 0;
  std::uint64_t writtenOut_ = 0;
  bool failed_ = false;
};

}  // namespace kestrane
