#pragma once

#include <cstddef>
#include <string_view>

namespace kestrane {

// The text of an input line, or a part of it, as the text reader hands it
// out: at least kPadding bytes that may be read, though they are no text,
// follow its end. So the fields of a QSO line can be searched and copied a
// word at a time, even at the end of the line, without a byte-wise tail.
class TLineView {
 public:
  static constexpr std::size_t kPadding = 32;

  TLineView() = default;
  // The text from begin to end, which must be followed by kPadding readable
  // bytes.
  TLineView(const char* begin, const char* end) : begin_(begin), end_(end) {}

  operator std::string_view() const { return {begin_, size()}; }
  const char* data() const { return begin_; }
  const char* end() const { return end_; }
  std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
  bool empty() const { return begin_ == end_; }

 private:
  // Kept as two pointers, which is what taking a line apart moves.
  const char* begin_ = nullptr;
  const char* end_ = nullptr;
};

}  // namespace kestrane
