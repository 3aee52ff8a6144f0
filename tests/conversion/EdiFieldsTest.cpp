/*
 * Checks the parsing helpers for EDI text with tables of inputs and expected results. Integers are
 * read strictly, in decimal or hexadecimal, and the number and mode helpers are held to the same
 * forms: what ParseInteger rejects, such as "12 " or "A", makes them throw TConvertError too.
 * Splitting a line at semicolons leaves spaces in place, and leading spaces are accepted later,
 * when a number is read.
 */
#include "EdiFields.h"

#include <gtest/gtest.h>

#include <string>

#include "Errors.h"

namespace kestrane {
namespace {

// Hexadecimal input covers all 32 bits and wraps into the negative range, so "$FFFFFFFF" is -1.
// The lowest value is written as -2147483647 - 1 because 2147483648 doesn't fit an int literal.
TEST(ParseIntegerTest, AcceptsDecimalAndHexadecimalForms) {
  const struct {
    std::string text;
    std::int32_t value;
  } cases[] = {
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
      {" $3", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

// Spaces may lead but not trail, a tab isn't accepted, and a sign can't precede a hexadecimal
// prefix. The message must quote the text untrimmed.
TEST(ParseIntegerTest, RejectsEverythingElseNamingTheWholeText) {
  const std::string rejected[] = {
      "",     " ",     "   ",     "+",          "-",           "$",
      "x",    "0x",    "12 ",     "3 ",         "1 2",         "A",
      "SSB",  "\t3",   "-$1",     "+0x1",       "2147483648",  "-2147483649",
      "99999999999", "$100000000", "0x1G",  "1.5",  "12]",  "--1",
  };
  for (const std::string& text : rejected) {
    try {
      ParseInteger(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const TConvertError& error) {
      EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
    }
  }
}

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
    // NextField shortens the view it is given, so each case works on a local view and c.line stays
    // whole for the failure message.
    std::string_view line = c.line;
    std::string_view field;
    NextField(line, field);
    EXPECT_EQ(field, c.field) << c.line;
    EXPECT_EQ(line, c.rest) << c.line;
  }
}

// Signs, zeros and prefixes disappear because the text is rewritten from its value: "$1F" becomes
// "31". Empty text stays empty, although ParseInteger rejects it.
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

// The code is compared by value, so "03" and "$3" both find mode 3. Empty text counts as 0, an
// integer outside 0 to 9 gives an empty name, and text that is no integer throws.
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
