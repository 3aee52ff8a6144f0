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
    // The bytes passed go: their line ends are counted first.
    CountLines(data_ + counted_, data_ + begin_);
    std::memmove(own_.get(), data_ + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    counted_ = 0;
  }
  while (end_ < count && !ended_) {
    const std::size_t read = file_->Read(own_.get() + end_, capacity_ - end_);
    if (read == 0) ended_ = true;
    end_ += read;
  }
}

bool TAdifInput::FindFurther(char c) {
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
  if (begin == end) return;
  // A CR that ended the bytes counted last ended a line alone unless an LF
  // follows, which ends it below.
  if (pendingCr_ && *begin != '\n') ++line_;
  pendingCr_ = false;
  // Line ends are a byte in a few hundred: the library's search finds them.
  const auto next = [end](const char* from, char c) {
    return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
  };
  for (const char* lf = next(begin, '\n'); lf; lf = next(lf + 1, '\n')) ++line_;
  for (const char* cr = next(begin, '\r'); cr; cr = next(cr + 1, '\r')) {
    if (cr + 1 == end)
      pendingCr_ = true;
    else if (cr[1] != '\n')
      ++line_;
  }
}

void TAdifInput::Close() {
  if (file_) file_->Close();
}

}  // namespace kestrane
