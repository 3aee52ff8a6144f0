// SPDX-License-Identifier: MIT
#pragma once

// ADIF fields whose value has at most nine characters, with their lengths:
// nearly every field either writer puts.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FixedText.h"

namespace kestrane {

// Puts opening, which ends in "0>" (as "<STX:0>" or " <RST_SENT:0>"), at out
// with length, 0 to 9, in place of its 0, and returns its end. Its last
// eight characters are one word, to which the length is added before it is
// stored; an opening of seven characters is stored with its NUL, one byte
// past its end, which the value put there next covers.
template <std::size_t Size>
inline char* PutOpeningWithLength(char* out, const char (&opening)[Size], std::size_t length) {
  static_assert(Size >= 8);
  constexpr std::size_t kChars = Size - 1;
  constexpr std::size_t kLast = Size >= 9 ? kChars - 8 : 0;  // where the word begins
  constexpr std::size_t kDigit = kChars - 2 - kLast;         // the digit's byte in it
  std::memcpy(out, opening, kLast);
  std::uint64_t last;
  std::memcpy(&last, opening + kLast, 8);
  last += std::uint64_t{length}
          << 8 * (std::endian::native == std::endian::little ? kDigit : 7 - kDigit);
  std::memcpy(out + kLast, &last, 8);
  return out + kChars;
}

// The field of text, of at most nine characters, with that opening: its
// value is copied with all of text's storage, of which only its size is
// kept.
template <std::size_t OpeningSize, std::size_t Capacity>
inline char* PutShortTextField(char* out, const char (&opening)[OpeningSize],
                               const TFixedText<Capacity>& text) {
  static_assert(Capacity <= 9);
  const std::size_t size = text.Size();
  out = PutOpeningWithLength(out, opening, size);
  std::memcpy(out, text.Storage(), Capacity);
  return out + size;
}

}  // namespace kestrane
