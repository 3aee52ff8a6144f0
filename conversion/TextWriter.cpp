#include "TextWriter.h"

#include <cstring>
#include <utility>

namespace kestrane {

TTextWriter::TTextWriter(const std::string& path)
    : TTextWriter(TPosixFile::CreateForWriting(path)) {}

TTextWriter::TTextWriter(TPosixFile file) : TTextWriter(std::move(file), TWriting::InLine) {}

TTextWriter::TTextWriter(TPosixFile file, TWriting writing, std::size_t inLine)
    : file_(std::move(file), writing == TWriting::Behind ? inLine : TWriteBehind::kAllInLine),
      capacity_(writing == TWriting::Behind ? kBehindBufferSize : kInLineBufferSize),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity_)) {}

TTextWriter::~TTextWriter() {
  // After Close the buffer is empty; after a failed write nothing more is
  // written.
  if (used_ == 0 || failed_) return;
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
  while (text.size() > capacity_ - used_) {
    const std::size_t part = capacity_ - used_;
    std::memcpy(buffer_.get() + used_, text.data(), part);
    used_ = capacity_;
    text.remove_prefix(part);
    Flush();
  }
  std::memcpy(buffer_.get() + used_, text.data(), text.size());
  used_ += text.size();
}

void TTextWriter::Flush() {
  if (used_ == 0) return;
  failed_ = true;
  file_.Write(buffer_, used_, capacity_);
  failed_ = false;
  used_ = 0;
}

}  // namespace kestrane
