// SPDX-License-Identifier: MIT
#pragma once

// Conversions of the fields of an EDI QSO line.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "ByteWords.h"
#include "Errors.h"
#include "FixedText.h"
#include "LineView.h"

namespace kestrane {

// Integer text in decimal ("-12", "007") or hexadecimal ("$1F", "x1f",
// "0X1F") form, after leading blanks (only ' '). Hexadecimal has at most 8
// significant digits read as 32-bit two's complement. Anything else throws
// NotAnInteger(text).
std::int32_t ParseInteger(std::string_view text);

// The conversion error of integer text that ParseInteger rejects, given by
// its first characters and its whole size: "'%s' is not a valid integer
// value", the text quoted as messages quote outside text (QuotedText.h).
TConvertError NotAnInteger(std::string_view head, std::size_t size);

// ParseInteger for text that may hold anything: true, with value set, when
// ParseInteger accepts text; false where it would throw.
bool TryParseInteger(std::string_view text, std::int32_t& value);

// ParseInteger's rules applied to a text that comes in pieces, one after the
// other, in memory that does not grow with it: a serial number of a million
// leading zeros and a 7 is 7. TryParseInteger is one piece.
class TIntegerScan {
 public:
  void Add(std::string_view piece);
  // Whether the pieces added so far make integer text; value is then set.
  bool Value(std::int32_t& value) const;

 private:
  enum class TState : unsigned char {
    kBlanks,     // nothing but leading blanks so far
    kZero,       // a first '0', which may begin "0x"
    kSign,       // a '+' or '-' that a digit must follow
    kDecimal,    // decimal digits
    kHexPrefix,  // '$', 'x', 'X', "0x" or "0X", which a digit must follow
    kHex,        // hexadecimal digits
    kRejected,   // no integer text, whatever follows
  };
  void AddDecimal(char c);
  void AddHex(char c);

  TState state_ = TState::kBlanks;
  bool negative_ = false;
  std::int64_t magnitude_ = 0;  // of the decimal digits, at most 2^31
  std::uint32_t bits_ = 0;      // of the hexadecimal digits
  int significant_ = 0;         // hexadecimal digits after the leading zeros
};

// Takes the text before the first ';' of line as field and leaves line with
// the text after it. Without a ';' the whole line is the field and line
// becomes empty. Nothing is trimmed; field views line's characters.
// Inline, because a QSO line takes eleven of them and a field is a few
// characters long: a call, or one to memchr, would cost more than the search.
inline void NextField(std::string_view& line, std::string_view& field) {
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  const char* separator = begin;
  while (separator != end && *separator != ';') ++separator;
  field = std::string_view(begin, static_cast<std::size_t>(separator - begin));
  line = separator == end
             ? std::string_view(end, 0)
             : std::string_view(separator + 1, static_cast<std::size_t>(end - separator - 1));
}

// The same on a line from the text reader. Where the reader found every ';'
// already, the next one is the lowest bit of its separators; elsewhere the
// line's padding lets the search look at eight characters at a time, the
// last word of the line included.
inline void NextField(TLineView& line, TLineView& field) {
  const char* const begin = line.data();
  const char* const end = line.end();
  const char* const base = line.SeparatorBase();
  // Separators are set only where they are known.
  if (const std::uint64_t separators = line.Separators()) {
    const char* const separator = base + static_cast<unsigned>(std::countr_zero(separators));
    field = TLineView(begin, separator, base, 0);
    line = TLineView(separator + 1, end, base, separators & (separators - 1));
    return;
  }
  if (line.SeparatorsKnown()) {
    field = TLineView(begin, end, base, 0);
    line = TLineView(end, end, base, 0);
    return;
  }
  const char* separator = begin;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    while (separator < end) {
      std::uint64_t word;
      std::memcpy(&word, separator, sizeof word);
      // A byte of word is ';' where a byte of this is 0. The lowest byte
      // flagged is the first ';': flags err only above a true one.
      const std::uint64_t x = word ^ (kOnes * ';');
      if (const std::uint64_t found = (x - kOnes) & ~x & kHighBits) {
        separator += std::countr_zero(found) / 8;
        break;
      }
      separator += sizeof word;
    }
    // A ';' found in the padding is none.
    separator = std::min(separator, end);
  } else {
    while (separator != end && *separator != ';') ++separator;
  }
  field = TLineView(begin, separator);
  line = TLineView(separator + (separator != end), end);
}

// A serial number in plain decimal ("007" -> "7", "$1F" -> "31"); empty stays
// empty. Throws TConvertError through ParseInteger.
TFixedText<11> NormalizeNumber(std::string_view value);

// NormalizeNumber into text; out of line, so that text stays in memory.
void NormalizeNumberInto(std::string_view value, TFixedText<11>& text);

// NormalizeNumber of a field of a line into text, which keeps what fits. A
// serial number is nearly always one to eight plain digits, such as "007":
// those only lose their leading zeros, which the line's padding lets a few
// word operations do without a branch per character, and go straight into
// text.
template <std::size_t Capacity>
inline void AssignNormalizedNumber(TFixedText<Capacity>& text, TLineView value) {
  // The digits are copied with the padding after them, Capacity bytes.
  static_assert(Capacity <= TLineView::kPadding);
  const std::size_t size = value.size();
  if constexpr (std::endian::native == std::endian::little) {
    if (size - 1 < 8) {
      const std::uint64_t word = LoadBytes<8>(value.data());
      // The padding after the value does not count.
      if ((BytesOutside<'0', '9'>(word) & kFirstBytes[size]) == 0) {
        // The first byte that is not '0' holds the lowest bit set of
        // notZeros; the last digit stays, zero or not.
        const std::uint64_t notZeros =
            (word ^ kByteOnes * '0') | std::uint64_t{1} << (8 * (size - 1));
        const unsigned zeros = static_cast<unsigned>(std::countr_zero(notZeros)) / 8;
        text.AssignBytes(value.data() + zeros, size - zeros);
        return;
      }
    }
  }
  if constexpr (Capacity == 11) {
    NormalizeNumberInto(value, text);
  } else {
    TFixedText<11> normalized;
    NormalizeNumberInto(value, normalized);
    text.Assign(normalized);
  }
}

// NormalizeNumber of a field of a line.
inline TFixedText<11> NormalizeNumber(TLineView value) {
  // One text in memory for every way out: were it kept in registers, the
  // ways would meet by reading it back in other pieces than it was stored
  // in, which stalls the processor.
  TFixedText<11> text;
  AssignNormalizedNumber(text, value);
  return text;
}

inline constexpr std::array<std::string_view, 10> kModeNames{
    "NONE", "SSB", "CW", "SSB/CW", "CW/SSB", "AM", "FM", "RTTY", "SSTV", "ATV"};

// The mode name of a code that is a number: "" for one outside 0 to 9.
std::string_view ModeNameOfNumber(std::string_view code);

// The mode name of an EDI mode code ("1" -> "SSB"); an empty code counts as
// "0". A number outside 0 to 9 has no name and gives an empty text. Throws
// TConvertError through ParseInteger.
inline std::string_view ModeName(std::string_view code) {
  // Nearly every code is one digit, which needs no parsing.
  if (code.size() == 1 && code.front() >= '0' && code.front() <= '9')
    return kModeNames[static_cast<std::size_t>(code.front() - '0')];
  return ModeNameOfNumber(code);
}

// The mode names as the record stores them, copied whole.
inline const std::array<TFixedText<6>, kModeNames.size()> kModeTexts = [] {
  std::array<TFixedText<6>, kModeNames.size()> texts;
  for (std::size_t code = 0; code < texts.size(); ++code) texts[code].Assign(kModeNames[code]);
  return texts;
}();

// ModeName of a code into mode; the name of a one-digit code is copied whole.
inline void AssignModeName(TFixedText<6>& mode, std::string_view code) {
  if (code.size() == 1 && code.front() >= '0' && code.front() <= '9') {
    mode = kModeTexts[static_cast<std::size_t>(code.front() - '0')];
    return;
  }
  mode.Assign(ModeNameOfNumber(code));
}

// Stores a century of two characters and then as much as fits of the date
// of dateSize characters at date, which padding follows, into target, as
// one word. False, with target as it was, for a century of another size.
inline bool AssignDateAfterCentury(TFixedText<8>& target, const TFixedText<2>& century,
                                   const char* date, std::size_t dateSize) {
  if constexpr (std::endian::native == std::endian::little) {
    if (century.Size() == 2) {
      const std::uint64_t word = LoadBytes<2>(century.Storage()) | LoadBytes<8>(date) << 16;
      char joined[sizeof word];
      std::memcpy(joined, &word, sizeof word);
      target.AssignBytes(joined, 2 + dateSize);
      return true;
    }
  }
  return false;
}

}  // namespace kestrane
