// SPDX-License-Identifier: MIT
#include "QuotedText.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrane {
namespace {

// Pins down how text is made fit to show: control bytes become \x and two hex digits, and quoting
// adds single quotes and cuts long values. The first test holds VisibleText and HoldsControlBytes
// to one idea of a control byte; the second checks that Quoted and AppendQuoted build on the same
// escapes.
TEST(QuotedTextTest, ControlBytesStandAsEscapesAndNothingElseChanges) {
  const struct {
    const char* name;
    std::string text;
    std::string visible;
  } cases[] = {
      {"plain", "DL1ABC 59 KN33gy", "DL1ABC 59 KN33gy"},
      {"terminal escapes", "\x1b[1A\x1b[2K\x1b[32mOK", "\\x1b[1A\\x1b[2K\\x1b[32mOK"},
      {"NUL cuts nothing", std::string("0\0" "1", 3), "0\\x001"},
      {"line ends and tab", "a\r\nb\tc", "a\\x0d\\x0ab\\x09c"},
      {"DEL, and the bytes around the controls", "\x1f \x7f~\x80\xff",
       "\\x1f \\x7f~\x80\xff"},
      {"backslashes and a Windows path", "C:\\logs\\x1b.edi", "C:\\logs\\x1b.edi"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VisibleText(c.text), c.visible) << c.name;
    // Backslashes stay single, so escaped text has nothing left to escape and a second pass leaves
    // it alone.
    EXPECT_EQ(VisibleText(c.visible), c.visible) << c.name << ": visible twice";
    EXPECT_EQ(HoldsControlBytes(c.text), c.text != c.visible) << c.name;
    EXPECT_FALSE(HoldsControlBytes(c.visible)) << c.name;
  }
}

TEST(QuotedTextTest, LongValuesAreCutWithTheirLength) {
  const std::string eighty(80, '0');
  EXPECT_EQ(Quoted(""), "''");
  EXPECT_EQ(Quoted("12 "), "'12 '");
  // The limit is inclusive: 80 characters stay whole, and the 81st brings the cut and the full
  // count.
  EXPECT_EQ(Quoted(eighty), "'" + eighty + "'");
  EXPECT_EQ(Quoted(eighty + "7"), "'" + eighty + "... (81 characters)'");
  // Cut before the escapes are made: 80 of the value's characters.
  EXPECT_EQ(Quoted(std::string(100, '\x1b')),
            "'" + VisibleText(std::string(80, '\x1b')) + "... (100 characters)'");
  // A reader that kept the head alone names the whole value.
  EXPECT_EQ(Quoted(eighty + "123", 1000007), "'" + eighty + "... (1000007 characters)'");
  std::string appended = "mode code ";
  AppendQuoted(appended, "\t1");
  // The tab gives \x09; the last 1 is the value's own character.
  EXPECT_EQ(appended, "mode code '\\x091'");
}

}  // namespace
}  // namespace kestrane
