// SPDX-License-Identifier: MIT
#pragma once

// Dates and times in the forms ADIF 3 gives them.

#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kestrane {

// True for YYYYMMDD naming a day of the calendar (leap years counted) in
// 1930 or later, the earliest year an ADIF date may have.
bool IsAdifDate(std::string_view text);

// True for HHMM naming a time of day, 0000 to 2359. Inline: every QSO's time
// passes through here.
inline bool IsAdifTime(std::string_view text) {
  if (text.size() != 4) return false;
  if constexpr (std::endian::native == std::endian::little) {
    // All four bytes at once, the first in the lowest: each must lie from
    // '0' to its own last digit, the hours' tens at most '2' and the
    // minutes' at most '5'. A byte's lower seven bits plus 0x50 reach its
    // high bit from '0' up, plus 0x7F less its last from past that up.
    std::uint32_t word;
    std::memcpy(&word, text.data(), sizeof word);
    const std::uint32_t low = word & 0x7F7F7F7F;
    const std::uint32_t fromZero = low + 0x50505050;
    const std::uint32_t pastLast = low + (0x7F7F7F7F - 0x39353932);
    if (((word | ~fromZero | pastLast) & 0x80808080) != 0) return false;
    // With the tens at most '2', the hours' two digits read as one number
    // are at most "23".
    const auto hours = static_cast<std::uint16_t>(word);
    return static_cast<std::uint16_t>(hours << 8 | hours >> 8) <= ('2' << 8 | '3');
  } else {
    // Each character's value as a digit; any other character is 10 or more.
    const auto digit = [&](std::size_t at) { return static_cast<unsigned char>(text[at] - '0'); };
    const unsigned h1 = digit(0), h2 = digit(1), m1 = digit(2), m2 = digit(3);
    return h1 < 10 && h2 < 10 && m1 < 10 && m2 < 10 && h1 * 10 + h2 < 24 && m1 < 6;
  }
}

// time in UTC as "YYYYMMDD HHMMSS", the form of CREATED_TIMESTAMP.
using TAdifTimestamp = std::array<char, 15>;
TAdifTimestamp AdifTimestamp(std::chrono::sys_seconds time);

}  // namespace kestrane
