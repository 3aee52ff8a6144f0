// SPDX-License-Identifier: MIT
#include "LenientLineReader.h"

#include <cstring>

namespace kestrane {

namespace {

constexpr std::size_t kOwnBufferSize = 64 * 1024 + TLenientLine::kPadding;
constexpr char kCtrlZ = 0x1A;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

TLenientLineReader::TLenientLineReader(const std::string& path, TLenientWarnings& warnings,
                                       std::span<char> buffer)
    : file_(TFile::OpenForReading(path)),
      buffer_(buffer, kOwnBufferSize, TLenientLine::kPadding),
      warnings_(warnings) {
  // The line search looks at the buffer before anything was read into it.
  std::memset(buffer_.data(), 0, TLenientLine::kPadding);
}

bool TLenientLineReader::HasByte() {
  if (position_ < filled_) return true;
  if (ended_) return false;
  Refill();
  return filled_ > 0;
}

void TLenientLineReader::Refill() {
  position_ = 0;
  filled_ = file_.Read(buffer_.data(), buffer_.size() - TLenientLine::kPadding);
  // A Ctrl-Z ends the input: the buffer keeps what stands before it, and
  // the file is not read again. So the line search looks for CR and LF
  // alone.
  if (const void* ctrlZ = std::memchr(buffer_.data(), kCtrlZ, filled_)) {
    filled_ = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - buffer_.data());
    ended_ = true;
  }
  if (filled_ == 0) ended_ = true;
  std::memset(buffer_.data() + filled_, 0, TLenientLine::kPadding);
}

bool TLenientLineReader::ReadOtherLine(TLenientLine& line) {
  lineEnd_ = TLineEnd::kEndOfInput;
  otherLine_ = false;
  if (skipLf_) {
    skipLf_ = false;
    if (HasByte() && buffer_[position_] == '\n') ++position_;
  }
  spill_.clear();
  std::string_view text;
  bool found = false;
  while (HasByte()) {
    const char* const begin = buffer_.data() + position_;
    const char* const stop = buffer_.data() + filled_;
    const char* const end = FindLineEnd(begin, stop);
    const auto size = static_cast<std::size_t>(end - begin);
    // Nearly always the line ends in the buffer, with nothing spilt before it.
    if (end != stop && spill_.empty() && size <= kLineLimit) {
      text = std::string_view(begin, size);
      PassLineEnd(end);
      found = true;
      break;
    }
    if (spill_.size() + size > kLineLimit) {
      text = CutLine(begin, end, stop);
      found = true;
      break;
    }
    if (end == stop) {
      // Room for the rest of a short line and the padding, so that the line
      // costs one allocation at most, and later ones none.
      if (spill_.empty()) spill_.reserve(size + 2 * TLenientLine::kPadding);
      spill_.append(begin, stop);
      position_ = filled_;
      continue;
    }
    spill_.append(begin, end);
    text = spill_;
    PassLineEnd(end);
    found = true;
    break;
  }
  if (!found && !spill_.empty()) {
    text = spill_;
    found = true;
  }
  if (!spill_.empty()) {
    // The spilt line gets the padding that lines in the buffer have.
    const std::size_t size = spill_.size();
    spill_.resize(size + TLenientLine::kPadding);
    text = std::string_view(spill_.data(), size);
  }
  if (lineNumber_ == 1 && text.starts_with(kByteOrderMark))
    text.remove_prefix(kByteOrderMark.size());
  // No line: an empty text where the padding still holds.
  if (!found) text = std::string_view(buffer_.data(), 0);
  line = ScanLenientLine(text.data(), text.size());
  return found;
}

std::string_view TLenientLineReader::CutLine(const char* begin, const char* end,
                                            const char* stop) {
  // What is kept stays in the buffer where it lies there whole and the line
  // ends in it, or else goes on the spill, as the rest is passed over
  // through further buffers.
  const std::size_t kept = kLineLimit - spill_.size();
  lineLength_ = spill_.size() + static_cast<std::size_t>(end - begin);
  std::string_view text;
  if (spill_.empty() && end != stop) {
    text = std::string_view(begin, kept);
  } else {
    spill_.append(begin, kept);
    text = spill_;
  }
  if (end == stop) {
    position_ = filled_;
    PassRest();
  } else {
    PassLineEnd(end);
  }
  WarnCutLine();
  return text;
}

// Lenient reading reads no more of a line than it keeps.
void TLenientLineReader::WarnCutLine() {
  warnings_.Add(TLenientWarning::kCutLine, lineNumber_, [&] {
    return "line of " + std::to_string(lineLength_) + " characters cut to " +
           std::to_string(kLineLimit) + " characters; the rest not read";
  });
}

void TLenientLineReader::PassRest() {
  while (HasByte()) {
    const char* const begin = buffer_.data() + position_;
    const char* const stop = buffer_.data() + filled_;
    const char* const end = FindLineEnd(begin, stop);
    lineLength_ += static_cast<std::uint64_t>(end - begin);
    if (end != stop) {
      PassLineEnd(end);
      return;
    }
    position_ = filled_;
  }
}

}  // namespace kestrane
