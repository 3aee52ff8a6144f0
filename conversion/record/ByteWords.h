// SPDX-License-Identifier: MIT
#pragma once

// Texts of a few bytes checked eight bytes at a time: each byte of a 64-bit
// word is one of the text's, in their order. Every QSO's fields are checked
// this way, where a loop over their bytes would cost several times as much.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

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

// The Count bytes at from as the first (lowest) bytes of a word, the rest
// zero. Read in at most two loads that overlap where Count is no power of
// two: bytes copied into a word on the stack would be stored in pieces and
// loaded whole, which the processor cannot forward from the pieces.
template <std::size_t Count>
inline std::uint64_t LoadBytes(const char* from) {
  static_assert(1 <= Count && Count <= 8);
  const auto load = [from]<class TWord>(TWord, std::size_t at) {
    TWord word;
    std::memcpy(&word, from + at, sizeof word);
    return std::uint64_t{word};
  };
  if constexpr (Count == 8 || Count == 4 || Count == 2 || Count == 1) {
    using TWord = std::conditional_t<
        Count == 8, std::uint64_t,
        std::conditional_t<Count == 4, std::uint32_t,
                           std::conditional_t<Count == 2, std::uint16_t, std::uint8_t>>>;
    return load(TWord{}, 0);
  } else {
    // The bytes that both loads read are the same, so OR keeps them.
    using THalf = std::conditional_t<(Count > 4), std::uint32_t, std::uint16_t>;
    return load(THalf{}, 0) | load(THalf{}, Count - sizeof(THalf)) << 8 * (Count - sizeof(THalf));
  }
}

// Word k of a text's storage, as LoadBytes reads it.
template <std::size_t Capacity, std::size_t K>
inline std::uint64_t StorageWord(const TFixedText<Capacity>& text) {
  return LoadBytes<std::min<std::size_t>(8, Capacity - 8 * K)>(text.Storage() + 8 * K);
}

// The high bits of the bytes of text outside First to Last, as BytesOutside.
// All of the text's storage is read, a few moves of a known size, and the
// bytes past the text are left out.
template <unsigned char First, unsigned char Last, std::size_t Capacity>
inline std::uint64_t TextBytesOutside(const TFixedText<Capacity>& text) {
  const std::size_t size = text.Size();
  return [&]<std::size_t... K>(std::index_sequence<K...>) {
    const auto wordOutside = [&]<std::size_t k>(std::integral_constant<std::size_t, k>) {
      const std::size_t inText = size - std::min(size, 8 * k);
      return BytesOutside<First, Last>(StorageWord<Capacity, k>(text)) &
             kFirstBytes[std::min<std::size_t>(inText, 8)];
    };
    return (wordOutside(std::integral_constant<std::size_t, K>{}) | ...);
  }(std::make_index_sequence<(Capacity + 7) / 8>{});
}

// The same for two texts of at most four bytes each, checked in one word:
// the high bits of first's bytes in its lower half, of second's in its upper.
template <unsigned char First, unsigned char Last, std::size_t Capacity>
inline std::uint64_t TextPairBytesOutside(const TFixedText<Capacity>& first,
                                          const TFixedText<Capacity>& second) {
  static_assert(Capacity <= 4);
  const std::uint64_t word =
      LoadBytes<Capacity>(first.Storage()) | LoadBytes<Capacity>(second.Storage()) << 32;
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
  [&]<std::size_t... K>(std::index_sequence<K...>) {
    const auto put = [&]<std::size_t k>(std::integral_constant<std::size_t, k>) {
      const std::uint64_t word = Capitals(StorageWord<Capacity, k>(text));
      std::memcpy(out + 8 * k, &word, sizeof word);
    };
    (put(std::integral_constant<std::size_t, K>{}), ...);
  }(std::make_index_sequence<(Capacity + 7) / 8>{});
  return out + text.Size();
}

}  // namespace kestrane
