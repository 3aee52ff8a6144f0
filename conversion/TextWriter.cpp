/*
 * Gathers text in one buffer and passes it to the file when the buffer is full. WriteLine builds a
 * line in place through Space and Commit where it fits, else goes through Write. Close reports a
 * failure of the last piece, which the destructor would swallow.
 */
#include "TextWriter.h"

#include <cstring>
#include <utility>

namespace kestrane {

TTextWriter::TTextWriter(const std::string& path)
    : TTextWriter(TPosixFile::CreateForWriting(path)) {}

TTextWriter::TTextWriter(TPosixFile file)
    : file_(std::move(file)),
      ownBuffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)),
      buffer_(ownBuffer_.get()),
      capacity_(kBufferSize) {}

TTextWriter::TTextWriter(TPosixFile file, std::span<char> buffer)
    : file_(std::move(file)), buffer_(buffer.data()), capacity_(buffer.size()) {}

TTextWriter::~TTextWriter() {
  if (!file_.IsOpen() || failed_) return;
  try {
    Flush();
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
  Flush();
  file_.Close();
}

void TTextWriter::Write(std::string_view text) {
  // With 6 bytes free, a text of 10 fills them, and its last 4 start the next piece.
  while (text.size() > capacity_ - used_) {
    const std::size_t part = capacity_ - used_;
    std::memcpy(buffer_ + used_, text.data(), part);
    used_ = capacity_;
    text.remove_prefix(part);
    Flush();
  }
  std::memcpy(buffer_ + used_, text.data(), text.size());
  used_ += text.size();
}

void TTextWriter::Flush() {
  if (used_ == 0) return;
  // Stays true if WriteAll throws, so the destructor does not write the same piece again.
  failed_ = true;
  file_.WriteAll(buffer_, used_);
  failed_ = false;
  used_ = 0;
}

}  // namespace kestrane
