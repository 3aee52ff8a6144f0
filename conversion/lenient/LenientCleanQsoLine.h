// SPDX-License-Identifier: MIT
#pragma once

// The shortcut of lenient reading for a clean QSO line, inline because it
// runs once per line.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "ByteWords.h"
#include "ContestLog.h"
#include "EdiFields.h"
#include "LenientLine.h"
#include "LenientQsoLine.h"

namespace kestrane {

// The leading zeros of a serial number of one to seven plain digits that
// keeps at most four once they go, as the record holds it ("007" loses two,
// "0" none); -1 for any other value, and for one that a digit follows.
// value is followed by padding.
inline int ShortSerialZeros(const char* value, unsigned size) {
  if (size - 1 >= 7) return -1;
  unsigned digits = 0, zeros = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t word;
    std::memcpy(&word, value, sizeof word);
    digits = static_cast<unsigned>(std::countr_zero(BytesOutside<'0', '9'>(word))) / 8;
    zeros = static_cast<unsigned>(std::countr_zero(word ^ kByteOnes * '0')) / 8;
  } else {
    while (digits < 8 && value[digits] >= '0' && value[digits] <= '9') ++digits;
    while (zeros < 8 && value[zeros] == '0') ++zeros;
  }
  // The last digit stays, zero or not.
  zeros = std::min(zeros, size - 1);
  return digits == size && size - zeros <= 4 ? static_cast<int>(zeros) : -1;
}

// Stores the century and the date of dateSize characters at text, which
// padding follows, into target. Nearly always the header gives the century
// as two digits, which go in front of the date's bytes in one word.
inline void AssignCleanDate(TFixedText<8>& target, const TCenturyRule& century,
                            const char* text, unsigned dateSize) {
  if (!century.FromYear && AssignDateAfterCentury(target, century.Century, text, dateSize))
    return;
  century.AssignDate(target, {text, dateSize});
}

// Reads line into qso as ReadQsoLineLeniently reads it when that gives no
// warning and the line is one that the QSO line reader reads the same: its
// eleven fields lie in its first characters, none has blanks around it or
// is too long for the record, the mode is one digit and the serial numbers
// are digits. False for any other line, with qso's fields in no certain
// state: the line must then be read otherwise.
inline bool ReadCleanQsoLine(const TLenientLine& line, int lineNumber,
                             const TCenturyRule& century, TQsoEntry& qso) {
  // The fields are taken one after the other and stored as they come, each
  // copied whole with the padding after it, until one shows that the line
  // is not clean. The last character that the masks cover stands in for a
  // ';' wherever they hold no more: a field after it begins at 64 and gets
  // a size too long for any field, so every copy stays in the padding.
  const char* const text = line.Text.data();
  constexpr unsigned kLast = TLenientLine::kHead - 1;
  constexpr std::uint64_t kStandIn = std::uint64_t{1} << kLast;
  std::uint64_t separators = line.Separators | kStandIn;
  unsigned begin = 0;
  const char* value = text;
  unsigned size = 0;
  const auto next = [&] {
    value = text + begin;
    const std::uint64_t current = separators;
    separators = (current & (current - 1)) | kStandIn;
    const auto separator = static_cast<unsigned>(std::countr_zero(current));
    size = separator - begin;
    begin = separator + 1;
  };
  // A field that fits its text in the record, stored whole; a serial
  // number of digits, stored without its leading zeros.
  const auto take = [&](auto& field) {
    next();
    if (size > field.kCapacity) return false;
    field.AssignBytes(value, size);
    return true;
  };
  const auto takeSerial = [&](TFixedText<4>& serial) {
    next();
    const int zeros = ShortSerialZeros(value, size);
    if (zeros < 0) return false;
    serial.AssignBytes(value + zeros, size - static_cast<unsigned>(zeros));
    return true;
  };
  next();
  // The century goes before the date: two characters of the record's eight.
  if (size > 6) return false;
  const unsigned dateSize = size;
  if (!take(qso.QsoTime) || !take(qso.Call)) return false;
  next();
  const auto mode = static_cast<unsigned>(static_cast<unsigned char>(*value) - '0');
  if (size != 1 || mode > 9) return false;
  if (!take(qso.SentRst) || !takeSerial(qso.SentNr) || !take(qso.RcvdRst) ||
      !takeSerial(qso.RcvdNr))
    return false;
  if (!take(qso.RcvdExchange) || !take(qso.Locator)) return false;
  // The eleventh field ends at the next ';' before the stand-in or, when
  // the line ends before it, at the line's end.
  auto end = static_cast<unsigned>(std::countr_zero(separators));
  if (end == kLast) {
    end = static_cast<unsigned>(line.Text.size());
    if (end > kLast) return false;
  }
  if (end - begin > qso.Points.kCapacity) return false;
  qso.Points.AssignBytes(text + begin, end - begin);

  // No blank at the first or last character of a field.
  const std::uint64_t inFields = BitsBelow(end);
  if (line.Blanks != 0) {
    const std::uint64_t inner = line.Separators & inFields;
    const std::uint64_t edges = 1 | inner << 1 | inner >> 1 | std::uint64_t{1} << (end - 1);
    if ((line.Blanks & inFields & edges) != 0) return false;
  }

  // A century of at most two digits and a date of at most six fit.
  AssignCleanDate(qso.QsoDate, century, text, dateSize);
  qso.Mode = kModeTexts[mode];
  qso.LineNumber = lineNumber;
  return true;
}

}  // namespace kestrane
