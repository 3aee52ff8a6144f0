// SPDX-License-Identifier: MIT
#include "AdifDateTime.h"

#include <algorithm>

namespace kestrane {

namespace {

// Checks an eight-digit date against the calendar and writes a UTC time as text of fixed width.
// The check makes sure of the digits before Number turns them into year, month and day; the writer
// chains its PutDigits calls, each starting where the last one ended.
constexpr int kFirstAdifYear = 1930;

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number that the digits text[at] to text[at + count - 1] spell.
unsigned Number(std::string_view text, std::size_t at, std::size_t count) {
  unsigned value = 0;
  for (std::size_t k = at; k < at + count; ++k)
    value = value * 10 + static_cast<unsigned>(text[k] - '0');
  return value;
}

// Writes value as count digits with leading zeros at out.
char* PutDigits(char* out, long long value, int count) {
  for (int k = count - 1; k >= 0; --k) {
    out[k] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return out + count;
}

}  // namespace

// Number takes any byte for a digit, so the digit test must come first. The calendar test refuses
// 20230229, and 19291231 falls to the year limit.
bool IsAdifDate(std::string_view text) {
  if (text.size() != 8 || !AllDigits(text)) return false;
  const std::chrono::year_month_day date{
      std::chrono::year{static_cast<int>(Number(text, 0, 4))},
      std::chrono::month{Number(text, 4, 2)}, std::chrono::day{Number(text, 6, 2)}};
  return date.ok() && date.year() >= std::chrono::year{kFirstAdifYear};
}

TAdifTimestamp AdifTimestamp(std::chrono::sys_seconds time) {
  // Rounded down, not toward zero, so that the time of day is not negative before 1970: -1 second
  // gives 19691231 235959.
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{time - day};
  TAdifTimestamp text;
  char* out = text.data();
  out = PutDigits(out, static_cast<int>(date.year()), 4);
  out = PutDigits(out, static_cast<unsigned>(date.month()), 2);
  out = PutDigits(out, static_cast<unsigned>(date.day()), 2);
  *out++ = ' ';
  out = PutDigits(out, clock.hours().count(), 2);
  out = PutDigits(out, clock.minutes().count(), 2);
  PutDigits(out, clock.seconds().count(), 2);
  return text;
}

}  // namespace kestrane
