#pragma once

// Texts of a few bytes checked eight bytes at a time: each byte of a 64-bit
// word is one of the text's, in their order. Every QSO's fields are checked
// this way, where a loop over their bytes would cost several times as much.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FixedText.h"

namespace kestrane {

inline constexpr std::uint64_t kByteOnes = 0x0101010101010101;
inline constexpr std::uint64_t kByteHighBits = 0x80 * kByteOnes;

// The high bit of each byte of word that lies outside First to Last, where
// 1 <= First <= Last <= 127. A byte's lower seven bits plus 128 - First reach
// its high bit from First up, plus 127 - Last from past Last up; no sum
// carries into the next byte, and a byte with its own high bit set is outside.
template <unsigned char First, unsigned char Last>
constexpr std::uint64_t BytesOutside(std::uint64_t word) {
  static_assert(1 <= First && First <= Last && Last <= 127);
  const std::uint64_t low = word & ~kByteHighBits;
  const std::uint64_t fromFirst = low + (0x80 - First) * kByteOnes;
  const std::uint64_t pastLast = low + (0x7F - Last) * kByteOnes;
  return (word | ~fromFirst | pastLast) & kByteHighBits;
}

// For each count of bytes from 0 to 8, a word whose first (lowest) bytes
// are all ones.
inline constexpr std::uint64_t kFirstBytes[9] = {
    0,
    0xFF,
    0xFFFF,
    0xFFFFFF,
    0xFFFFFFFF,
    0xFFFFFFFFFF,
    0xFFFFFFFFFFFF,
    0xFFFFFFFFFFFFFF,
    ~std::uint64_t{0},
};

// The high bits of the bytes of text outside First to Last, as BytesOutside.
// All of the text's storage is read, a few moves of a known size, and the
// bytes past the text are left out.
template <unsigned char First, unsigned char Last, std::size_t Capacity>
inline std::uint64_t TextBytesOutside(const TFixedText<Capacity>& text) {
  constexpr std::size_t kWords = (Capacity + 7) / 8;
  std::uint64_t words[kWords] = {};
  std::memcpy(words, text.Storage(), Capacity);
  std::uint64_t outside = 0;
  const std::size_t size = text.Size();
  for (std::size_t k = 0; k < kWords; ++k) {
    const std::size_t inText = size - std::min(size, 8 * k);
    outside |= BytesOutside<First, Last>(words[k]) & kFirstBytes[std::min<std::size_t>(inText, 8)];
  }
  return outside;
}

// The same for two texts of at most four bytes each, checked in one word:
// the high bits of first's bytes in its lower half, of second's in its upper.
template <unsigned char First, unsigned char Last, std::size_t Capacity>
inline std::uint64_t TextPairBytesOutside(const TFixedText<Capacity>& first,
                                          const TFixedText<Capacity>& second) {
  static_assert(Capacity <= 4);
  std::uint32_t low = 0, high = 0;
  std::memcpy(&low, first.Storage(), Capacity);
  std::memcpy(&high, second.Storage(), Capacity);
  const std::uint64_t word = low | std::uint64_t{high} << 32;
  const std::uint64_t kept = kFirstBytes[first.Size()] | kFirstBytes[second.Size()] << 32;
  return BytesOutside<First, Last>(word) & kept;
}

// Each lower-case ASCII letter of word in capitals, other bytes unchanged:
// a letter's byte differs from its capital's in the bit of value 32.
constexpr std::uint64_t Capitals(std::uint64_t word) {
  const std::uint64_t lower = ~BytesOutside<'a', 'z'>(word) & kByteHighBits;
  return word ^ (lower >> 2);
}

// Puts text at out in capitals, followed by the rest of its storage rounded
// up to whole words, of which nothing is kept; returns the end of the text.
template <std::size_t Capacity>
char* PutCapitals(char* out, const TFixedText<Capacity>& text) {
  std::uint64_t words[(Capacity + 7) / 8] = {};
  std::memcpy(words, text.Storage(), Capacity);
  for (std::uint64_t& word : words) word = Capitals(word);
  std::memcpy(out, words, sizeof words);
  return out + text.Size();
}

}  // namespace kestrane
