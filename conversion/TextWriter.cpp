#include "TextWriter.h"

#include <cstring>
#include <utility>

namespace kestrane {

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}  // namespace

TTextWriter::TTextWriter(const std::string& path)
    : TTextWriter(TPosixFile::CreateForWriting(path)) {}

TTextWriter::TTextWriter(TPosixFile file)
    : file_(std::move(file)), buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {}

TTextWriter::~TTextWriter() {
  if (!file_.IsOpen() || failed_) return;
  try {
    Flush();
  } catch (const TIoError&) {
    // The error that stopped the run is the one the user sees.
  }
}

void TTextWriter::WriteLine(std::string_view line) {
  Write(line);
  Write("\r\n");
}

void TTextWriter::Close() {
  Flush();
  file_.Close();
}

void TTextWriter::Write(std::string_view text) {
  if (text.size() > kBufferSize - used_) {
    Flush();
    if (text.size() >= kBufferSize) {
      failed_ = true;
      file_.WriteAll(text.data(), text.size());
      failed_ = false;
      return;
    }
  }
  std::memcpy(buffer_.get() + used_, text.data(), text.size());
  used_ += text.size();
}

void TTextWriter::Flush() {
  if (used_ == 0) return;
  failed_ = true;
  file_.WriteAll(buffer_.get(), used_);
  failed_ = false;
  used_ = 0;
}

}  // namespace kestrane
