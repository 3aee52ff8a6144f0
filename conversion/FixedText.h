#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace kestrane {

// A text of at most Capacity bytes, stored in place. Storing a longer value
// keeps its first Capacity bytes without error, so the log record never
// allocates however long the input lines are.
template <std::size_t Capacity>
class TFixedText {
  static_assert(Capacity < 256, "length is kept in one byte");

 public:
  void Assign(std::string_view value) {
    length_ = 0;
    Append(value);
  }

  // Appends as much of value as still fits.
  void Append(std::string_view value) {
    const std::size_t room = Capacity - length_;
    const std::size_t taken = std::min(room, value.size());
    std::copy_n(value.data(), taken, chars_.data() + length_);
    length_ = static_cast<unsigned char>(length_ + taken);
  }

  void Clear() { length_ = 0; }

  std::string_view View() const { return {chars_.data(), length_}; }
  std::size_t Size() const { return length_; }
  bool Empty() const { return length_ == 0; }
  static constexpr std::size_t kCapacity = Capacity;

  friend bool operator==(const TFixedText& text, std::string_view value) {
    return text.View() == value;
  }

 private:
  std::array<char, Capacity> chars_{};
  unsigned char length_ = 0;
};

}  // namespace kestrane
