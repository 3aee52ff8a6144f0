// SPDX-License-Identifier: MIT
#include "EdiFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Errors.h"
#include "QuotedText.h"
#include "SameFields.h"

namespace kestrane {
namespace {

// A line as the text reader hands it out: its text, then padding that no
// result may show.
class TPaddedLine {
 public:
  // The padding goes after the text while size_ counts the text alone, so code that reads too far
  // meets the padding character instead of running off the string.
  TPaddedLine(const std::string& text, char padding)
      : bytes_(text + std::string(TLineView::kPadding, padding)), size_(text.size()) {}
  // Points into bytes_, so the view is good only as long as this object lives.
  TLineView View() const { return {bytes_.data(), bytes_.data() + size_}; }
  // The view with the places of all its ';', as the reader finds them in a
  // line of at most 64 characters.
  TLineView ViewWithSeparators() const {
    std::uint64_t separators = 0;
    // Bit k stands for the character at offset k: "a;b;c" sets bits 1 and 3, which is 10. A shift
    // by 64 or more is undefined, so callers ask Short() first.
    for (std::size_t at = 0; at < size_; ++at)
      if (bytes_[at] == ';') separators |= std::uint64_t{1} << at;
    return {bytes_.data(), bytes_.data() + size_, bytes_.data(), separators};
  }
  bool Short() const { return size_ <= 64; }

 private:
  std::string bytes_;
  std::size_t size_;
};

// Characters that would change a result if they were read: a ';' would end a field too early, and
// a digit would lengthen a number.
constexpr char kPaddings[] = {'\0', ';', '0', '7'};

struct TInteger {
  std::string text;
  std::int32_t value;
};

// Hexadecimal forms may fill all 32 bits and wrap to negative, so $FFFFFFFF is -1, while decimal
// forms must lie in the signed range. The least value is written -2147483647 - 1 because
// 2147483648 does not fit an int.
const TInteger kIntegers[] = {
    {"0", 0},          {"7", 7},
    {"007", 7},        {"-0", 0},
    {"+5", 5},         {"-12", -12},
    {" 12", 12},       {"   3", 3},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"0000000000012", 12},
    {"$1F", 31},       {"x1f", 31},
    {"X1F", 31},       {"0x1A", 26},
    {"0X1a", 26},      {"$7FFFFFFF", 2147483647},
    {"$FFFFFFFF", -1}, {"$80000000", -2147483647 - 1},
    {"$000000000001", 1},
    {" $3", 3},        {"00", 0},
    {"0x0", 0},        {"-00012", -12},
};

// Blanks may lead but not trail, a tab is no blank, and a sign cannot stand before a hexadecimal
// prefix. "$100000000" needs 33 bits, and "2147483648" is one above the largest value.
const std::string kNotIntegers[] = {
    "",     " ",     "   ",     "+",          "-",           "$",
    "x",    "0x",    "12 ",     "3 ",         "1 2",         "A",
    "SSB",  "\t3",   "-$1",     "+0x1",       "2147483648",  "-2147483649",
    "99999999999", "$100000000", "0x1G",  "1.5",  "12]",  "--1",
    "00x1", "0+",    "$-1",     "0 ",
};

TEST(ParseIntegerTest, AcceptsDecimalAndHexadecimalForms) {
  for (const auto& c : kIntegers) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

TEST(ParseIntegerTest, RejectsEverythingElseNamingTheWholeText) {
  for (const std::string& text : kNotIntegers) {
    try {
      ParseInteger(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const TConvertError& error) {
      // The expected text goes through VisibleText too, since an entry such as "\t3" holds a
      // character that does not print.
      EXPECT_EQ(error.Diagnostic().Text, "'" + VisibleText(text) + "' is not a valid integer value");
    }
  }
  // A long text is named by its first 80 characters and its length.
  try {
    // The blank at the end is what makes this fail. It is the 101st character, so the message
    // counts it but does not show it.
    ParseInteger(std::string(100, '0') + " ");
    ADD_FAILURE() << "accepted zeros and a blank";
  } catch (const TConvertError& error) {
    EXPECT_EQ(error.Diagnostic().Text, "'" + std::string(80, '0') +
                                           "... (101 characters)' is not a valid integer value");
  }
}

// The scan of a text in pieces, however it is cut, ends as ParseInteger of
// the whole text, for texts of any length.
TEST(IntegerScanTest, PiecesOfAnySizeGiveWhatTheWholeTextGives) {
  const auto scanned = [](const std::string& text, std::size_t cut, std::int32_t& value) {
    TIntegerScan scan;
    // An empty text adds no piece at all, so Value must turn down a scan that was given nothing.
    // Each piece is a temporary that is gone after its Add.
    for (std::size_t at = 0; at < text.size(); at += cut) scan.Add(text.substr(at, cut));
    return scan.Value(value);
  };
  std::vector<TInteger> integers(std::begin(kIntegers), std::end(kIntegers));
  const std::string million(1'000'000, '0');
  integers.push_back({million + "7", 7});
  // The sign stands two million characters before the end of the number and must still count
  // there: the same digits without it are among the rejected texts below.
  integers.push_back({std::string(1'000'000, ' ') + "-" + million + "2147483648", -2147483647 - 1});
  integers.push_back({"0x" + million + "FFFFFFFF", -1});
  std::vector<std::string> rejected(std::begin(kNotIntegers), std::end(kNotIntegers));
  rejected.push_back(million + "7 ");
  // Nine digits that count after the zeros, one more than 32 bits hold. The zeros themselves must
  // not add to the length.
  rejected.push_back("$" + million + "100000000");
  rejected.push_back(million + "2147483648");
  // Cuts of 1 to 3 part a sign or "0x" from its digits; the last cut is longer than any of the
  // texts, so it gives each in one piece.
  for (const std::size_t cut : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4096},
                                std::size_t{1} << 30}) {
    for (const TInteger& integer : integers) {
      std::int32_t value = 0;
      EXPECT_TRUE(scanned(integer.text, cut, value)) << integer.text.size() << " by " << cut;
      EXPECT_EQ(value, integer.value) << integer.text.size() << " by " << cut;
    }
    for (const std::string& text : rejected) {
      std::int32_t value = 0;
      EXPECT_FALSE(scanned(text, cut, value)) << VisibleText(text.substr(0, 20)) << " by " << cut;
    }
  }
}

// The field is returned and the line shortened in place, past the ';'. "a;" and "a" both leave an
// empty rest, so a caller cannot tell a last empty field from none.
TEST(NextFieldTest, SplitsAtTheFirstSemicolon) {
  const struct {
    std::string line, field, rest;
  } cases[] = {
      {"a;b;c", "a", "b;c"},
      {";b", "", "b"},
      {"a;", "a", ""},
      {"abc", "abc", ""},
      {"", "", ""},
      {";;", "", ";"},
      {" a ; b", " a ", " b"},
  };
  for (const auto& c : cases) {
    std::string_view line = c.line;
    std::string_view field;
    NextField(line, field);
    EXPECT_EQ(field, c.field) << c.line;
    EXPECT_EQ(line, c.rest) << c.line;
  }
}

// Short lines from the reader are split by the places of their ';', which the
// reader found, and others searched a word at a time: a ';' at any place, or
// one in the padding, must split as a character search does.
TEST(NextFieldTest, SplitsLinesFromTheReaderLikeAnyText) {
  std::vector<std::string> lines = {"a;b;c", ";b", "a;", "abc", "", ";;", " a ; b",
                                    "240426;1400;OZ8SHA/P;1;59;001;59;224;;IO13BL;298;;;;"};
  // Puts the ';' at each offset from 0 to 17, and the same lengths without one, so that it falls
  // at every place in a word of eight bytes.
  for (std::size_t at = 0; at <= 17; ++at) {
    lines.push_back(std::string(at, 'x') + ";" + std::string(20, 'y'));
    lines.push_back(std::string(at, 'x'));
  }
  // Lengths on both sides of 64. The run of 64 ';' is the fullest line that the places can
  // describe, with all 64 bits set.
  for (std::size_t at = 60; at <= 70; ++at) {
    lines.push_back(std::string(at, 'x') + ";a;" + std::string(at, 'y') + ";b");
    lines.push_back(std::string(at, ';'));
  }
  for (const std::string& text : lines) {
    for (const char padding : kPaddings) {
      const TPaddedLine padded(text, padding);
      for (const bool known : {false, true}) {
        // The places fit 64 characters only, so longer lines are split just by searching.
        if (known && !padded.Short()) continue;
        test::ExpectSameFields(known ? padded.ViewWithSeparators() : padded.View(), text, 12,
                               text + (known ? " known" : ""));
        // A fatal failure inside the helper returns from the helper alone; without this the loops
        // would go on.
        if (HasFatalFailure()) return;
      }
    }
  }
}

// An empty text stays empty here, though ParseInteger rejects it. All else is converted and
// written anew, so "$FFFFFFFF" becomes "-1".
TEST(NormalizeNumberTest, WritesPlainDecimal) {
  const struct {
    std::string value, text;
  } cases[] = {
      {"", ""},     {"001", "1"},  {"007", "7"},   {" 12", "12"},
      {"+5", "5"},  {"-0", "0"},   {"$1F", "31"},  {"-12345", "-12345"},
      {"$FFFFFFFF", "-1"},         {"-2147483648", "-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeNumber(c.value).View(), c.text) << c.value;
  EXPECT_THROW(NormalizeNumber("12 "), TConvertError);
}

// Plain digits from a line are normalised a word at a time; the padding after
// them, digits included, must not count, and anything else must come out as
// from any text, rejections included.
TEST(NormalizeNumberTest, FieldsOfALineGiveTheSameTextOrError) {
  // Generic so that one body calls NormalizeNumber both with a plain string_view and with a line's
  // view. The result or the error becomes a string, and the two can be compared.
  const auto outcome = [](auto value) -> std::string {
    try {
      return std::string(NormalizeNumber(value).View());
    } catch (const TConvertError& error) {
      return std::string("error ") + error.what();
    }
  };
  // '/' and ':' are the neighbours of '0' and '9' in ASCII, and the bytes from 0x7F up could
  // disturb arithmetic on a whole word. Lengths of 8 and 9 lie on both sides of one word. "\xFA"
  // "9" is in two parts because a hexadecimal escape would take in the 9.
  const std::string values[] = {
      "", "0", "00", "00000000", "000000000", "1", "001", "010", "100", "0012",
      "12345678", "012345678", "123456789", "1234567890", "09999", " 12", "+5",
      "-0", "$1F", "x1f", "0x1A", "2147483647", "12 ", "1/", "1:", "/1", ":1",
      "9\x7F", "\xFA" "9", "\xFF\x30", "5\xFA"};
  for (const std::string& value : values) {
    const std::string expected = outcome(std::string_view(value));
    for (const char padding : kPaddings) {
      const TPaddedLine padded(value, padding);
      EXPECT_EQ(outcome(padded.View()), expected) << value << " padded with " << int(padding);
    }
  }
  // Reading into the padding would give 71 or more here, and in the next check would put digits
  // after the blank.
  EXPECT_EQ(outcome(TPaddedLine("007", '1').View()), "7");
  EXPECT_EQ(outcome(TPaddedLine("12 ", '0').View()), "error '12 ' is not a valid integer value");
}

// The code is converted like any integer, so "03" and "$3" find the same mode, and an empty one
// means NONE. Numbers outside the table, below it as well as above, give an empty name.
TEST(ModeNameTest, LooksTheCodeUp) {
  const struct {
    std::string code, name;
  } cases[] = {
      {"", "NONE"},    {"0", "NONE"},   {"1", "SSB"},    {"2", "CW"},
      {"3", "SSB/CW"}, {" 3", "SSB/CW"}, {"03", "SSB/CW"}, {"+3", "SSB/CW"},
      {"$3", "SSB/CW"}, {"4", "CW/SSB"}, {"5", "AM"},     {"6", "FM"},
      {"7", "RTTY"},   {"8", "SSTV"},   {"9", "ATV"},    {"10", ""},
      {"-1", ""},      {"$FFFFFFFF", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ModeName(c.code), c.name) << c.code;
  // A code that is not a number throws, unlike a number without a name.
  for (const std::string code : {"3 ", "A", "SSB"}) {
    try {
      ModeName(code);
      ADD_FAILURE() << code;
    } catch (const TConvertError& error) {
      EXPECT_EQ(std::string(error.what()), "'" + code + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace kestrane
