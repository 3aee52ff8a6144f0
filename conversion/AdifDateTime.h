#pragma once

// Dates and times in the forms ADIF 3 gives them.

#include <array>
#include <chrono>
#include <string_view>

namespace kestrane {

// True for YYYYMMDD naming a day of the calendar (leap years counted) in
// 1930 or later, the earliest year an ADIF date may have.
bool IsAdifDate(std::string_view text);

// True for HHMM naming a time of day, 0000 to 2359.
bool IsAdifTime(std::string_view text);

// time in UTC as "YYYYMMDD HHMMSS", the form of CREATED_TIMESTAMP.
using TAdifTimestamp = std::array<char, 15>;
TAdifTimestamp AdifTimestamp(std::chrono::sys_seconds time);

}  // namespace kestrane
