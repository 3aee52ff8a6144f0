// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "LineView.h"

namespace kestrane {

// Copies size bytes, at most MaxSize and at most 32, with a few moves of
// fixed size: every field of a QSO line passes through here, and a call to
// memmove would cost more than the copy. Reads every byte before it writes
// one, so the two ranges may overlap.
template <std::size_t MaxSize>
void CopyShortText(char* to, const char* from, std::size_t size) {
  static_assert(MaxSize <= 32);
  if (MaxSize >= 16 && size >= 16) {
    char head[16], tail[16];
    std::memcpy(head, from, 16);
    std::memcpy(tail, from + size - 16, 16);
    std::memcpy(to, head, 16);
    std::memcpy(to + size - 16, tail, 16);
  } else if (MaxSize >= 8 && size >= 8) {
    std::uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + size - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + size - 8, &tail, 8);
  } else if (MaxSize >= 4 && size >= 4) {
    std::uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + size - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + size - 4, &tail, 4);
  } else if (size > 0) {
    const char first = from[0], middle = from[size / 2], last = from[size - 1];
    to[0] = first;
    to[size / 2] = middle;
    to[size - 1] = last;
  }
}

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

  // The same for a field of a line. The copy takes the whole capacity from
  // the line, padding included, and keeps only the value's length: one or
  // two moves, whatever the length.
  void Assign(TLineView value) {
    if constexpr (Capacity <= TLineView::kPadding) {
      std::memcpy(chars_.data(), value.data(), Capacity);
      length_ = static_cast<unsigned char>(std::min(Capacity, value.size()));
    } else {
      Assign(std::string_view(value));
    }
  }

  // The same for another text: the copy takes the whole storage of the
  // shorter of the two.
  template <std::size_t OtherCapacity>
  void Assign(const TFixedText<OtherCapacity>& value) {
    std::memcpy(chars_.data(), value.Storage(), std::min(Capacity, OtherCapacity));
    length_ = static_cast<unsigned char>(std::min(Capacity, value.Size()));
  }

  // Appends as much of value as still fits.
  void Append(std::string_view value) {
    const std::size_t room = Capacity - length_;
    const std::size_t taken = std::min(room, value.size());
    char* to = chars_.data() + length_;
    if constexpr (Capacity <= 32)
      CopyShortText<Capacity>(to, value.data(), taken);
    else if (taken <= 32)
      CopyShortText<32>(to, value.data(), taken);
    else
      std::memmove(to, value.data(), taken);
    length_ = static_cast<unsigned char>(length_ + taken);
  }

  // Stores the first size bytes at bytes, of which at least Capacity may be
  // read.
  void AssignBytes(const char* bytes, std::size_t size) {
    std::memcpy(chars_.data(), bytes, Capacity);
    length_ = static_cast<unsigned char>(std::min(Capacity, size));
  }

  // The same for a field of a line: the copy fills the room left, from the
  // field and the padding after it, and keeps only what the value has.
  void Append(TLineView value) {
    if constexpr (Capacity <= 32 && Capacity <= TLineView::kPadding) {
      const std::size_t room = Capacity - length_;
      CopyShortText<Capacity>(chars_.data() + length_, value.data(), room);
      length_ = static_cast<unsigned char>(length_ + std::min(room, value.size()));
    } else {
      Append(std::string_view(value));
    }
  }

  void Clear() { length_ = 0; }

  std::string_view View() const { return {chars_.data(), length_}; }
  std::size_t Size() const { return length_; }
  bool Empty() const { return length_ == 0; }
  static constexpr std::size_t kCapacity = Capacity;

  // All kCapacity bytes of the text's storage, of which the first Size()
  // are the text: a writer may copy them whole and keep only Size().
  const char* Storage() const { return chars_.data(); }

  friend bool operator==(const TFixedText& text, std::string_view value) {
    return text.View() == value;
  }

 private:
  std::array<char, Capacity> chars_{};
  unsigned char length_ = 0;
};

}  // namespace kestrane
