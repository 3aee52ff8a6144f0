// SPDX-License-Identifier: MIT
// Dates and times in their ADIF 3 forms.

#include "AdifDateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrane {
namespace {

TEST(AdifDateTimeTest, RealCalendarDatesFrom1930) {
  for (const std::string_view valid :
       {"20240506", "19300101", "20240229", "20000229", "20231231", "20250131", "20250430",
        "99991231"})
    EXPECT_TRUE(IsAdifDate(valid)) << valid;
  for (const std::string_view invalid :
       {"", "2024050", "202405066", "20230229", "19000229", "21000229", "20160231",
        "20240431", "20241301", "20240001", "20240500", "19291231", "00000101",
        "2024-5-6", "2024 506", "20240a06", "+2024050", "20"})
    EXPECT_FALSE(IsAdifDate(invalid)) << invalid;
}

TEST(AdifDateTimeTest, RealTimesOfDayAsHhmm) {
  // Times whose digits have bits in common and apart, and characters just
  // below '0' and above '9' in each place.
  for (const std::string_view valid :
       {"0000", "2359", "1432", "0959", "1200", "1408", "1859", "2308", "0909"})
    EXPECT_TRUE(IsAdifTime(valid)) << valid;
  for (const std::string_view invalid :
       {"", "2400", "2475", "1260", "123", "12345", "12:3", "1a00", " 123", "143200",
        "/959", "0/59", "09/9", "095/", ":959", "0:59", "09:9", "095:", "1960", "3000"})
    EXPECT_FALSE(IsAdifTime(invalid)) << invalid;
}

TEST(AdifDateTimeTest, TimesAgreeWithTheClockOnEveryMixOfCharacters) {
  // Every four of these in every order: digits, their neighbours, blanks,
  // control bytes and bytes past ASCII, some of whose lower seven bits are
  // a digit's.
  const std::string chars = std::string("0123456789/: a\x7F\xB0\xB9\xFF") + '\0';
  const auto isClockTime = [](const std::string& text) {
    for (const char c : text)
      if (c < '0' || c > '9') return false;
    return std::stoi(text.substr(0, 2)) < 24 && std::stoi(text.substr(2)) < 60;
  };
  int valid = 0;
  std::string text(4, ' ');
  for (const char a : chars)
    for (const char b : chars)
      for (const char c : chars)
        for (const char d : chars) {
          text = {a, b, c, d};
          ASSERT_EQ(IsAdifTime(text), isClockTime(text)) << text;
          valid += isClockTime(text);
        }
  EXPECT_EQ(valid, 24 * 60);
}

TEST(AdifDateTimeTest, TimestampInUtc) {
  using namespace std::chrono;
  const auto text = [](sys_seconds time) {
    const TAdifTimestamp stamp = AdifTimestamp(time);
    return std::string(stamp.data(), stamp.size());
  };
  EXPECT_EQ(text(sys_seconds{}), "19700101 000000");
  // 2024-02-29 23:59:07 UTC, a leap day, as `date -u -d @1709251147` says.
  EXPECT_EQ(text(sys_seconds{seconds{1709251147}}), "20240229 235907");
  EXPECT_EQ(text(sys_days{year{2031} / 12 / 31} + hours{9} + minutes{5} + seconds{3}),
            "20311231 090503");
}

}  // namespace
}  // namespace kestrane
