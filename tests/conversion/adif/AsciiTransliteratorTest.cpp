// SPDX-License-Identifier: MIT
// Texts made printable ASCII for ADIF.

#include "AsciiTransliterator.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrane {
namespace {

TEST(AsciiTransliteratorTest, PrintableAsciiIsRecognisedByteByByte) {
  EXPECT_TRUE(IsPrintableAscii(""));
  EXPECT_TRUE(IsPrintableAscii(" IARU Region 1 <VHF> ~Contest!"));
  for (const std::string& text : {std::string("Tab\there"), std::string("nul\0", 4),
                                 std::string("del\x7F"), std::string("\xC3\xA9t\xC3\xA9"),
                                 std::string("caf\xE9")})
    EXPECT_FALSE(IsPrintableAscii(text)) << text;
}

TEST(AsciiTransliteratorTest, EveryByteOfEveryLengthIsChecked) {
  // Texts are checked several bytes at a time: one byte that is not
  // printable ASCII, wherever it stands, and whatever the text's length,
  // must show; the printable bytes at both ends of the range must not.
  for (std::size_t size = 1; size <= 20; ++size) {
    std::string text(size, ' ');
    for (std::size_t k = 0; k < size; ++k) text[k] = k % 2 == 0 ? '~' : ' ';
    EXPECT_TRUE(IsPrintableAscii(text)) << size;
    for (std::size_t at = 0; at < size; ++at)
      for (const char bad : {'\0', '\x1F', '\x7F', '\x80', '\xFF'}) {
        std::string broken = text;
        broken[at] = bad;
        EXPECT_FALSE(IsPrintableAscii(broken))
            << "size " << size << ", byte " << static_cast<int>(bad) << " at " << at;
      }
  }
}

TEST(AsciiTransliteratorTest, Utf8IsTransliteratedAndEverythingElseBecomesAQuestionMark) {
  struct TCase {
    std::string Text, Ascii;
  } const cases[] = {
      // UTF-8 with marks, ligatures and other scripts.
      {"\xC5\xBDilina \xC3\x96stersund K\xC3\xB8" "benhavn", "Zilina Ostersund Kobenhavn"},
      {"Gro\xC3\x9F" "e \xC3\x86r\xC3\xB8", "Grosse AEro"},
      {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "Moskva"},
      {"\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1", "Ellada"},
      {"\xE2\x80\x9CQuoted\xE2\x80\x9D \xE2\x80\x93 dash", "\"Quoted\" - dash"},
      // Windows-1252 bytes are no UTF-8: each is one '?'.
      {"Caf\xE9 M\xFC" "ller", "Caf? M?ller"},
      {"\xE9\xE9", "??"},
      // A broken sequence: the lead byte of a three-byte letter and one of
      // its continuation bytes, then ASCII. Each byte is a '?'.
      {"a\xE2\x82z", "a??z"},
      // A lone continuation byte, and a sequence cut at the end of the text.
      {"\x80x\xC3", "?x?"},
      // Controls and characters without an ASCII form.
      {std::string("a\tb\0c", 5), "a?b?c"},
      {"\xE2\x82\xAC" "5", "?5"},
      {"\xF0\x9F\x93\xBB", "?"},
  };
  TAsciiTransliterator transliterator;
  for (const TCase& c : cases) {
    const std::string_view ascii = transliterator.Transliterate(c.Text);
    EXPECT_EQ(ascii, c.Ascii) << c.Text;
    EXPECT_TRUE(IsPrintableAscii(ascii)) << c.Text;
  }
}

}  // namespace
}  // namespace kestrane
