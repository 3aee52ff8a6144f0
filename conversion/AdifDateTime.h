#pragma once

// Dates and times in the forms ADIF 3 gives them.

#include <array>
#include <chrono>
#include <string_view>

namespace kestrane {

// True for YYYYMMDD naming a day of the calendar (leap years counted) in
// 1930 or later, the earliest year an ADIF date may have.
bool IsAdifDate(std::string_view text);

// True for HHMM naming a time of day, 0000 to 2359. Inline: every QSO's time
// passes through here.
inline bool IsAdifTime(std::string_view text) {
  if (text.size() != 4) return false;
  // Each character's value as a digit; any other character is 10 or more.
  const auto digit = [&](std::size_t at) { return static_cast<unsigned char>(text[at] - '0'); };
  const unsigned h1 = digit(0), h2 = digit(1), m1 = digit(2), m2 = digit(3);
  return h1 < 10 && h2 < 10 && m1 < 10 && m2 < 10 && h1 * 10 + h2 < 24 && m1 < 6;
}

// time in UTC as "YYYYMMDD HHMMSS", the form of CREATED_TIMESTAMP.
using TAdifTimestamp = std::array<char, 15>;
TAdifTimestamp AdifTimestamp(std::chrono::sys_seconds time);

}  // namespace kestrane
