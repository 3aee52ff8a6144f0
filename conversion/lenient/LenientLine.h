// SPDX-License-Identifier: MIT
#pragma once

// A line as the lenient line reader hands it out, with where its first
// characters hold a ';' or a blank: a QSO line whose fields lie there and
// have no blanks around them can be taken apart as the QSO line reader
// takes it, without a search.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrane {

struct TLenientLine {
  // At least kPadding bytes that may be read, though they are no text,
  // follow the text's end: enough to look at the 64 bytes from any place
  // in the line, and to copy any field of a QSO line whole from any of the
  // first 65 places.
  static constexpr std::size_t kPadding = 128;
  // The first characters of the text that the masks describe.
  static constexpr std::size_t kHead = 64;

  std::string_view Text;
  // Bit i is set where Text[i] is a ';' (Separators), or a byte 0 to 32 or
  // 127 to 255 (Blanks: blanks, tabs and control bytes, and the bytes of
  // non-ASCII characters, which lenient reading never trims), for i below
  // kHead and Text.size(); no other bit is set.
  std::uint64_t Separators = 0;
  std::uint64_t Blanks = 0;
};

// The bits below count.
inline std::uint64_t BitsBelow(std::size_t count) {
  return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

#if defined(__SSE2__)
// The 64 bytes at begin, as lenient line reading looks at them.
struct TLenientHead {
  __m128i Chunk0, Chunk1, Chunk2, Chunk3;

  explicit TLenientHead(const char* begin)
      : Chunk0(Load(begin)), Chunk1(Load(begin + 16)), Chunk2(Load(begin + 32)),
        Chunk3(Load(begin + 48)) {}

  static __m128i Load(const char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  }
  // The 64 bits of the bytes' marks: the high bit of each byte.
  static std::uint64_t Bits(__m128i marks0, __m128i marks1, __m128i marks2, __m128i marks3) {
    const auto bits = [](__m128i marks) {
      return static_cast<std::uint32_t>(_mm_movemask_epi8(marks));
    };
    return (bits(marks0) | bits(marks1) << 16) |
           std::uint64_t{bits(marks2) | bits(marks3) << 16} << 32;
  }
  std::uint64_t Equal(char what) const {
    const __m128i wanted = _mm_set1_epi8(what);
    return Bits(_mm_cmpeq_epi8(Chunk0, wanted), _mm_cmpeq_epi8(Chunk1, wanted),
                _mm_cmpeq_epi8(Chunk2, wanted), _mm_cmpeq_epi8(Chunk3, wanted));
  }
  // Bytes 0 to 32 and 127 to 255: one added, they lie below '"' as signed
  // numbers (127 turning into -128), and taking '"' away leaves them
  // negative, with their high bit set. The lowest of them is nearly always
  // the line's end.
  std::uint64_t Blanks() const {
    const __m128i one = _mm_set1_epi8(1), printable = _mm_set1_epi8('"');
    const auto marks = [&](__m128i chunk) {
      return _mm_subs_epi8(_mm_add_epi8(chunk, one), printable);
    };
    return Bits(marks(Chunk0), marks(Chunk1), marks(Chunk2), marks(Chunk3));
  }
};
#endif

// The line of size characters at begin, which kHead bytes from begin may be
// read, with its masks.
inline TLenientLine ScanLenientLine(const char* begin, std::size_t size) {
  const std::uint64_t inLine = BitsBelow(size);
#if defined(__SSE2__)
  const TLenientHead head(begin);
  return {{begin, size}, head.Equal(';') & inLine, head.Blanks() & inLine};
#else
  TLenientLine line{{begin, size}};
  for (std::size_t at = 0; at < size && at < TLenientLine::kHead; ++at) {
    const auto c = static_cast<unsigned char>(begin[at]);
    line.Separators |= std::uint64_t{c == ';'} << at;
    line.Blanks |= std::uint64_t{c <= ' ' || c >= 127} << at;
  }
  return line;
#endif
}

// A line that ends at a CR or LF within the 64 bytes at begin, which may be
// read, with its masks. False when the line is longer or the processor
// cannot look at 64 bytes at once.
inline bool FindLenientShortLine(const char* begin, TLenientLine& line) {
#if defined(__SSE2__)
  const TLenientHead head(begin);
  const std::uint64_t blanks = head.Blanks();
  if (blanks == 0) return false;
  auto length = static_cast<unsigned>(std::countr_zero(blanks));
  const char first = begin[length];
  if (first == '\r' || first == '\n') {
    // Nothing but the line's end lies below a blank: no blank in the line.
    line = {{begin, length}, head.Equal(';') & BitsBelow(length), 0};
    return true;
  }
  const std::uint64_t ends = head.Equal('\r') | head.Equal('\n');
  if (ends == 0) return false;
  length = static_cast<unsigned>(std::countr_zero(ends));
  const std::uint64_t inLine = BitsBelow(length);
  line = {{begin, length}, head.Equal(';') & inLine, blanks & inLine};
  return true;
#else
  (void)begin;
  (void)line;
  return false;
#endif
}

// The first CR or LF from begin on, or stop when there is none before it.
// The bytes up to 15 past stop may be read.
inline const char* FindLineEnd(const char* begin, const char* stop) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (const char* at = begin; at < stop; at += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const int found =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)));
    if (found != 0) {
      const char* const end = at + std::countr_zero(static_cast<unsigned>(found));
      return end < stop ? end : stop;
    }
  }
  return stop;
#else
  const char* at = begin;
  while (at != stop && *at != '\r' && *at != '\n') ++at;
  return at;
#endif
}

}  // namespace kestrane
