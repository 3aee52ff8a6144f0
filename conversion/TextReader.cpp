#include "TextReader.h"

#include <cstring>

namespace kestrane {

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
constexpr char kCtrlZ = 0x1A;
}  // namespace

TTextReader::TTextReader(const std::string& path)
    : file_(TPosixFile::OpenForReading(path)),
      buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {}

bool TTextReader::HasByte() {
  if (position_ < filled_) return true;
  if (ended_) return false;
  position_ = 0;
  filled_ = file_.Read(buffer_.get(), kBufferSize);
  if (filled_ == 0) ended_ = true;
  return filled_ > 0;
}

bool TTextReader::ReadLine(std::string& line) {
  line.clear();
  if (skipLf_) {
    skipLf_ = false;
    if (HasByte() && buffer_[position_] == '\n') ++position_;
  }
  bool readAny = false;
  while (HasByte()) {
    const char* begin = buffer_.get() + position_;
    const char* end = buffer_.get() + filled_;
    const char* stop = static_cast<const char*>(std::memchr(begin, '\r', end - begin));
    if (stop == nullptr) stop = end;
    if (const void* ctrlZ = std::memchr(begin, kCtrlZ, stop - begin))
      stop = static_cast<const char*>(ctrlZ);
    line.append(begin, stop);
    readAny = readAny || stop != begin;
    position_ = static_cast<std::size_t>(stop - buffer_.get());
    if (stop == end) continue;
    if (*stop == kCtrlZ) {
      ended_ = true;
      position_ = filled_ = 0;
      return readAny;
    }
    ++position_;
    skipLf_ = true;
    return true;
  }
  return readAny;
}

bool TTextReader::SkipBlanks() {
  skipLf_ = false;
  while (HasByte()) {
    const auto byte = static_cast<unsigned char>(buffer_[position_]);
    if (byte == kCtrlZ) {
      ended_ = true;
      position_ = filled_ = 0;
      return false;
    }
    if (byte > ' ') return true;
    ++position_;
  }
  return false;
}

}  // namespace kestrane
