// SPDX-License-Identifier: MIT
#pragma once

// The search for the end of a line and its ';' in the text reader's buffer,
// inline because it runs once per line.

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "LineView.h"

namespace kestrane {

#if defined(__SSE2__)
// Bit i is set where byte i of the 64 bytes in the four chunks is what.
inline std::uint64_t BytesEqual(__m128i chunk0, __m128i chunk1, __m128i chunk2,
                                __m128i chunk3, char what) {
  const __m128i wanted = _mm_set1_epi8(what);
  const auto bits = [&](__m128i chunk) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted)));
  };
  // Halves of 32 bits: a 16-bit mask widened to 64 bits could be kept on
  // the stack in 32 bits and loaded back in 64, which the processor cannot
  // forward from the store.
  const std::uint32_t low = bits(chunk0) | bits(chunk1) << 16;
  const std::uint32_t high = bits(chunk2) | bits(chunk3) << 16;
  return std::uint64_t{low} | std::uint64_t{high} << 32;
}
#endif

// A line that ends at a CR before stop, within the 64 bytes at begin, which
// may be read whatever the line's length, with the places of all its ';'.
// False when the line is longer or the processor cannot look at 64 bytes at
// once.
inline bool FindShortLine(const char* begin, const char* stop, TLineView& line) {
#if defined(__SSE2__)
  const auto load = [begin](int chunk) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + 16 * chunk));
  };
  const __m128i chunk0 = load(0), chunk1 = load(1), chunk2 = load(2), chunk3 = load(3);
  const std::uint64_t crs = BytesEqual(chunk0, chunk1, chunk2, chunk3, '\r');
  if (crs == 0) return false;
  const auto length = static_cast<unsigned>(std::countr_zero(crs));
  const char* const end = begin + length;
  if (end >= stop) return false;
  const std::uint64_t before = (std::uint64_t{1} << length) - 1;
  line = TLineView(begin, end, begin,
                   BytesEqual(chunk0, chunk1, chunk2, chunk3, ';') & before);
  return true;
#else
  (void)begin;
  (void)stop;
  (void)line;
  return false;
#endif
}

}  // namespace kestrane
