// SPDX-License-Identifier: MIT
#include "AdifInput.h"

#include <algorithm>
#include <cstring>

namespace kestrane {

namespace {

// Twice the window, so that the window is moved to the front of the
// buffer once in a while rather than at every refill.
constexpr std::size_t kBufferBytes = 2 * TAdifInput::kWindowBytes;

}  // namespace

TAdifInput::TAdifInput(const std::string& path)
    : file_(TFile::OpenForReading(path)),
      own_(std::make_unique_for_overwrite<char[]>(kBufferBytes)),
      data_(own_.get()),
      capacity_(kBufferBytes) {}

TAdifInput::TAdifInput(std::string_view bytes)
    : data_(bytes.data()), end_(bytes.size()), capacity_(bytes.size()), ended_(true) {}

void TAdifInput::Fill(std::size_t count) {
  if (ended_ || end_ - begin_ >= count) return;
  if (begin_ > 0) {
    std::memmove(own_.get(), data_ + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  while (end_ < count && !ended_) {
    const std::size_t read = file_->Read(own_.get() + end_, capacity_ - end_);
    if (read == 0) ended_ = true;
    end_ += read;
  }
}

std::string_view TAdifInput::Window(std::size_t count) {
  Fill(std::min(count, kWindowBytes));
  return {data_ + begin_, end_ - begin_};
}

bool TAdifInput::Find(char c) {
  for (;;) {
    const char* const begin = data_ + begin_;
    const char* const end = data_ + end_;
    if (const void* found = std::memchr(begin, c, static_cast<std::size_t>(end - begin))) {
      Advance(static_cast<std::size_t>(static_cast<const char*>(found) - begin));
      return true;
    }
    Advance(static_cast<std::size_t>(end - begin));
    if (AtEnd()) return false;
  }
}

std::uint64_t TAdifInput::Pass(std::uint64_t count, std::string& kept, std::size_t keep) {
  std::uint64_t passed = 0;
  while (passed < count) {
    const std::string_view window = Window(1);
    if (window.empty()) break;
    const std::size_t part =
        static_cast<std::size_t>(std::min<std::uint64_t>(count - passed, window.size()));
    if (kept.size() < keep) kept.append(window.data(), std::min(part, keep - kept.size()));
    Advance(part);
    passed += part;
  }
  return passed;
}

void TAdifInput::CountLines(const char* begin, const char* end) {
  for (const char* at = begin; at != end; ++at) {
    const char c = *at;
    // Only line ends and what follows a CR need a look.
    if (c > '\r' && !pendingCr_) continue;
    if (c == '\n') {
      ++line_;  // LF, or the LF of CR LF
      pendingCr_ = false;
    } else {
      if (pendingCr_) ++line_;  // a CR alone ended the line
      pendingCr_ = c == '\r';
    }
  }
}

void TAdifInput::Close() {
  if (file_) file_->Close();
}

}  // namespace kestrane
