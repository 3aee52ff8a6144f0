// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "File.h"

namespace kestrane {

// The bytes of an ADI file, read through a window that moves from its start
// to its end: a file of any size, and a value of any length, pass through
// memory of a fixed size. Counts line ends when a line is asked for, all
// that were passed since the last time at once: LF, CR LF and CR alone
// each end a line.
class TAdifInput {
 public:
  // The most that Window shows at once.
  static constexpr std::size_t kWindowBytes = 64 * 1024;

  // Reads the existing file at path; its failures throw TIoError.
  explicit TAdifInput(const std::string& path);
  // Reads bytes, which outlive the input.
  explicit TAdifInput(std::string_view bytes);

  // The bytes from the position on: at least count of them, up to
  // kWindowBytes, unless the input ends first; valid until the next call.
  std::string_view Window(std::size_t count) {
    if (end_ - begin_ < count && !ended_) Fill(std::min(count, kWindowBytes));
    return Buffered();
  }
  // The bytes from the position on that the window holds now.
  std::string_view Buffered() const { return {data_ + begin_, end_ - begin_}; }
  // Moves past count bytes of the last window.
  void Advance(std::size_t count) { begin_ += count; }
  // Moves to the next byte c; false, at the end of the input, when there is
  // none.
  bool Find(char c) {
    // Most often at the position, or a blank or a line end further.
    for (std::size_t at = begin_; at < end_ && at < begin_ + 3; ++at)
      if (data_[at] == c) {
        begin_ = at;
        return true;
      }
    return FindFurther(c);
  }
  // Moves past count bytes, or to the end of the input if it has fewer, and
  // returns how many it passed. The first up to keep of them go into kept.
  std::uint64_t Pass(std::uint64_t count, std::string& kept, std::size_t keep);

  // The line of the byte at the position, 1 for the first.
  int Line() {
    CountLines(data_ + counted_, data_ + begin_);
    counted_ = begin_;
    return line_ + (pendingCr_ ? 1 : 0);
  }
  bool AtEnd() { return Window(1).empty(); }

  void Close();

 private:
  // Makes at least count bytes from the position available, if the input
  // has them.
  void Fill(std::size_t count);
  bool FindFurther(char c);
  void CountLines(const char* begin, const char* end);

  std::optional<TFile> file_;
  std::unique_ptr<char[]> own_;
  const char* data_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::size_t counted_ = 0;  // the line ends before it are counted
  std::size_t capacity_ = 0;
  bool ended_ = false;  // nothing more comes from the file
  int line_ = 1;
  bool pendingCr_ = false;  // the last byte passed was a CR
};

}  // namespace kestrane
