// SPDX-License-Identifier: MIT
#include "TextWriter.h"

#include <cstring>
#include <utility>

namespace kestrane {

TTextWriter::TTextWriter(const std::string& path)
    : TTextWriter(TFile::CreateForWriting(path)) {}

TTextWriter::TTextWriter(TFile file, std::span<char> buffer)
    : file_(std::move(file)), buffer_(buffer, kOwnBufferSize) {}

TTextWriter::~TTextWriter() {
  // After a failed write the buffer still holds its text, which must not be tried again; after
  // Close there is no file left to write to.
  if (!file_.IsOpen() || failed_) return;
  try {
    WriteOut();
  } catch (const TIoError&) {
    // The error that stopped the run is the one the user sees.
  }
}

void TTextWriter::WriteLine(std::string_view line) {
  if (char* space = Space(line.size() + 2)) {
    std::memcpy(space, line.data(), line.size());
    std::memcpy(space + line.size(), "\r\n", 2);
    Commit(space + line.size() + 2);
    return;
  }
  Write(line);
  Write("\r\n");
}

void TTextWriter::Close() {
  WriteOut();
  file_.Close();
}

void TTextWriter::Write(std::string_view text) {
  // With room for 6 characters, a text of 10 puts 6 in the buffer, writes it out and leaves 4 at
  // its start. A text that just fits stays buffered until the next write or Close.
  while (text.size() > buffer_.size() - used_) {
    const std::size_t part = buffer_.size() - used_;
    std::memcpy(buffer_.data() + used_, text.data(), part);
    used_ = buffer_.size();
    text.remove_prefix(part);
    WriteOut();
  }
  std::memcpy(buffer_.data() + used_, text.data(), text.size());
  used_ += text.size();
}

void TTextWriter::WriteOut() {
  if (used_ == 0) return;
  // Set before the call, so that an exception leaves it set and used_ unchanged: the destructor
  // then writes nothing, and Size still counts the buffered text.
  failed_ = true;
  file_.WriteAll(buffer_.data(), used_);
  failed_ = false;
  writtenOut_ += used_;
  used_ = 0;
}

}  // namespace kestrane
