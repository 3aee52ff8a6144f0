// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kestrane {

// The text of an input line, or a part of it, as the text reader hands it
// out: at least kPadding bytes that may be read, though they are no text,
// follow its end. So the fields of a QSO line can be searched and copied a
// word at a time, even at the end of the line, without a byte-wise tail.
//
// The reader may also hand out where every ';' of a short line stands, found
// while it looked for the line's end: then taking the fields apart needs no
// search at all.
class TLineView {
 public:
  static constexpr std::size_t kPadding = 64;

  TLineView() = default;
  // The text from begin to end, which must be followed by kPadding readable
  // bytes.
  TLineView(const char* begin, const char* end) : begin_(begin), end_(end) {}
  // The same, with the places of all its ';': bit i of separators is set
  // where base[i] is a ';' of the text, and nowhere else. The text lies
  // within the 64 characters from base, which is not null.
  TLineView(const char* begin, const char* end, const char* base, std::uint64_t separators)
      : begin_(begin), end_(end), base_(base), separators_(separators) {}

  operator std::string_view() const { return {begin_, size()}; }
  const char* data() const { return begin_; }
  const char* end() const { return end_; }
  std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
  bool empty() const { return begin_ == end_; }

  // Whether the places of the ';' are known, and where they are counted
  // from. Separators is 0 where they are not known.
  bool SeparatorsKnown() const { return base_ != nullptr; }
  const char* SeparatorBase() const { return base_; }
  std::uint64_t Separators() const { return separators_; }

 private:
  // Kept as pointers, which is what taking a line apart moves.
  const char* begin_ = nullptr;
  const char* end_ = nullptr;
  const char* base_ = nullptr;
  std::uint64_t separators_ = 0;
};

}  // namespace kestrane
