// SPDX-License-Identifier: MIT
#include "TextReader.h"

#include <cstring>

namespace kestrane {

namespace {

constexpr std::size_t kOwnBufferSize = 64 * 1024 + TLineView::kPadding;
constexpr char kCtrlZ = 0x1A;

}  // namespace

TTextReader::TTextReader(const std::string& path, std::span<char> buffer)
    : file_(TFile::OpenForReading(path)),
      buffer_(buffer, kOwnBufferSize, TLineView::kPadding) {
  // The line search looks at the buffer before anything was read into it.
  std::memset(buffer_.data(), 0, TLineView::kPadding);
  // Room for the most of a line that lies across the end of the buffer, so
  // that reading allocates nothing after this.
  longLine_.reserve(kKeptLine + TLineView::kPadding);
}

bool TTextReader::HasByte() {
  if (position_ < filled_) return true;
  if (ended_) return false;
  Refill();
  return filled_ > 0;
}

void TTextReader::Refill() {
  position_ = 0;
  filled_ = file_.Read(buffer_.data(), buffer_.size() - TLineView::kPadding);
  // A Ctrl-Z ends the input: the buffer keeps what stands before it, and
  // the file is not read again. So the line search looks for CR alone.
  if (const void* ctrlZ = std::memchr(buffer_.data(), kCtrlZ, filled_)) {
    filled_ = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - buffer_.data());
    ended_ = true;
  }
  if (filled_ == 0) ended_ = true;
  std::memset(buffer_.data() + filled_, 0, TLineView::kPadding);
}

TTextReader::TLineRead TTextReader::ReadOtherLine(TLineView& line) {
  if (cut_) PassRest();
  if (skipLf_) {
    skipLf_ = false;
    if (HasByte() && buffer_[position_] == '\n') ++position_;
  }
  otherLine_ = false;
  // A line that begins where the buffer ends is looked for in the next one.
  if (!HasByte()) return ReadLongLine(line);
  const char* const begin = buffer_.data() + position_;
  const char* const stop = buffer_.data() + filled_;
  if (!FindShortLine(begin, stop, line)) {
    const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', stop - begin));
    if (cr == nullptr) return ReadLongLine(line);
    line = TLineView(begin, cr);
  }
  PassLine(line);
  return TLineRead::kWhole;
}

TTextReader::TLineRead TTextReader::ReadLongLine(TLineView& line) {
  longLine_.clear();
  bool endedAtCr = false;
  while (!endedAtCr && !cut_ && HasByte()) {
    const char* begin = buffer_.data() + position_;
    const char* end = buffer_.data() + filled_;
    const char* stop = static_cast<const char*>(std::memchr(begin, '\r', end - begin));
    if (stop == nullptr) stop = end;
    const std::size_t room = kKeptLine - longLine_.size();
    if (static_cast<std::size_t>(stop - begin) > room) {
      stop = begin + room;
      cut_ = true;
      otherLine_ = true;
    }
    longLine_.append(begin, stop);
    position_ = static_cast<std::size_t>(stop - buffer_.data());
    if (cut_ || stop == end) continue;
    ++position_;
    PassLf();
    endedAtCr = true;
  }
  const std::size_t length = longLine_.size();
  longLine_.resize(length + TLineView::kPadding);
  line = TLineView(longLine_.data(), longLine_.data() + length);
  if (cut_) return TLineRead::kCut;
  return endedAtCr || length > 0 ? TLineRead::kWhole : TLineRead::kEnded;
}

bool TTextReader::ReadRest(TLineView& piece) {
  piece = TLineView(buffer_.data() + position_, buffer_.data() + position_);
  if (!cut_) return false;
  if (!HasByte()) {
    cut_ = false;
    return false;
  }
  const char* const begin = buffer_.data() + position_;
  const char* const end = buffer_.data() + filled_;
  const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', end - begin));
  piece = TLineView(begin, cr == nullptr ? end : cr);
  position_ = static_cast<std::size_t>(piece.end() - buffer_.data());
  if (cr != nullptr) {
    ++position_;
    cut_ = false;
    PassLf();
  }
  return true;
}

void TTextReader::PassRest() {
  for (TLineView piece; ReadRest(piece);) {
  }
}

bool TTextReader::ReadLine(std::string& line) {
  TLineView text;
  const bool read = ReadLine(text);
  line.assign(text);
  return read;
}

bool TTextReader::SkipBlanks() {
  if (cut_) PassRest();
  skipLf_ = false;
  otherLine_ = false;
  while (HasByte()) {
    if (static_cast<unsigned char>(buffer_[position_]) > ' ') return true;
    ++position_;
  }
  return false;
}

}  // namespace kestrane
