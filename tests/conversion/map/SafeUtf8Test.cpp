// SPDX-License-Identifier: MIT
// Texts of logs made safe to show: UTF-8 kept, Windows-1252 read, control
// characters and what XML cannot hold replaced.

#include "SafeUtf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kestrane {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(SafeUtf8Test, KeepsUtf8ReadsOtherBytesAsWindows1252) {
  struct TCase {
    std::string Text, Safe;
  } const cases[] = {
      {"", ""},
      {"SM5XYZ/P <&>\"'", "SM5XYZ/P <&>\"'"},
      {"\xC5\xBDilina \xE6\x97\xA5\xF0\x9F\x93\xA1", "\xC5\xBDilina \xE6\x97\xA5\xF0\x9F\x93\xA1"},
      // Windows-1252: a-umlaut, the euro sign, an en dash; 0x81 it has not.
      {"T\xE4vling \x80\x96", "T\xC3\xA4vling \xE2\x82\xAC\xE2\x80\x93"},
      {"a\x81z", "a" + kReplacement + "z"},
      // Broken UTF-8: a lead byte alone, a sequence cut at the end, an
      // overlong '/', a surrogate, past U+10FFFF: each byte as Windows-1252.
      {"\xC3 x", "\xC3\x83 x"},
      {"x\xE6\x97", "x\xC3\xA6\xE2\x80\x94"},
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"\xF4\x90\x80\x80", "\xC3\xB4" + kReplacement + "\xE2\x82\xAC\xE2\x82\xAC"},
      // Controls: C0, DEL, C1 written in UTF-8; a tab becomes a space.
      {std::string("a\0b\x1B\r\n\x7F", 7), "a" + kReplacement + "b" + kReplacement + kReplacement +
                                               kReplacement + kReplacement},
      {"a\tb", "a b"},
      {"\xC2\x85", kReplacement},
      // Noncharacters XML does not allow.
      {"\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xB7\x90", kReplacement + kReplacement + kReplacement},
  };
  for (const TCase& c : cases) EXPECT_EQ(SafeUtf8(c.Text), c.Safe) << c.Text;
}

// Whatever the bytes, the result is UTF-8 of characters XML allows, and
// stays as it is when made safe again.
TEST(SafeUtf8Test, AnyBytesGiveXmlCharactersOnly) {
  std::mt19937 random(40);
  for (int k = 0; k < 20000; ++k) {
    std::string text(k % 23, ' ');
    for (char& c : text) c = static_cast<char>(random() % 256);
    const std::string safe = SafeUtf8(text);
    EXPECT_EQ(SafeUtf8(safe), safe);
    for (std::size_t at = 0; at < safe.size(); ++at) {
      const auto byte = static_cast<unsigned char>(safe[at]);
      EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << text;
      // No C1 control: U+0080 to U+009F are C2 80 to C2 9F.
      if (byte == 0xC2) {
        EXPECT_GE(static_cast<unsigned char>(safe[at + 1]), 0xA0) << text;
      }
    }
  }
}

}  // namespace
}  // namespace kestrane
