/*
 * Checks how the text reader cuts bytes into lines and skips blanks. Most tests write exact bytes
 * to a temporary file and compare what AllLines collects with the expected lines. The SkipBlanks
 * tests drive a reader by hand instead, since the result depends on where earlier calls left it.
 */
#include "TextReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFiles.h"

namespace kestrane {
namespace {

// Every line until the reader says the input has ended.
std::vector<std::string> AllLines(const std::string& path) {
  TTextReader reader(path);
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  // The failing read must also clear line, and further reads must go on failing.
  EXPECT_TRUE(line.empty());
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_FALSE(reader.ReadLine(line));
  reader.Close();
  return lines;
}

TEST(TextReaderTest, SplitsLinesByTheEdiRules) {
  // A CR ends a line and takes one LF after it along; an LF elsewhere is text. So "a\r\r\nb" gives
  // "a", "" and "b".
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty file", "", {}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"CR alone", "a\rb\r", {"a", "b"}},
      {"no final end", "a\r\nb", {"a", "b"}},
      {"LF is text", "a\nb\nc", {"a\nb\nc"}},
      {"LF LF after CR", "a\r\n\nb", {"a", "\nb"}},
      {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"empty lines", "\r\n\r\n", {"", ""}},
      {"Ctrl-Z ends input", "a\r\nb\x1A" "c\r\nd", {"a", "b"}},
      {"Ctrl-Z at line start", "a\r\n\x1A\r\nb", {"a"}},
      {"NUL and high bytes", std::string("a\0b\xFF\r\n", 6), {std::string("a\0b\xFF", 4)}},
  };
  test::TTempDir dir;
  for (const auto& c : cases)
    EXPECT_EQ(AllLines(dir.Write("in", c.bytes)), c.lines) << c.name;
}

TEST(TextReaderTest, ReadsLinesLongerThanItsBufferWhole) {
  test::TTempDir dir;
  const std::string longLine(300000, 'x');
  const std::vector<std::string> lines = {longLine, "next", longLine + "y"};
  EXPECT_EQ(AllLines(dir.Write("in", test::JoinLines(lines))), lines);
}

TEST(TextReaderTest, CrLfSplitAcrossBufferBoundaryEndsOneLine) {
  test::TTempDir dir;
  // 65535 characters put the CR at offset 65535, the last byte of the first 64 KiB, and the LF at
  // 65536, the first of the next.
  const std::string first(64 * 1024 - 1, 'x');
  EXPECT_EQ(AllLines(dir.Write("in", first + "\r\nnext\r\n")),
            (std::vector<std::string>{first, "next"}));
}

TEST(TextReaderTest, SkipBlanksPassesOverControlCharactersAndBlankLines) {
  test::TTempDir dir;
  TTextReader reader(dir.Write("in", "a\r\n \t\r\n\r\n\x01  [END;x]\r\n"));
  std::string line;
  ASSERT_TRUE(reader.ReadLine(line));
  // Passes the blank line, the empty line, the \x01 and two spaces, stopping before the bracket so
  // that ReadLine gets the text from there.
  ASSERT_TRUE(reader.SkipBlanks());
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "[END;x]");
  EXPECT_FALSE(reader.SkipBlanks());
}

TEST(TextReaderTest, SkipBlanksStopsAtCtrlZ) {
  test::TTempDir dir;
  // The text after Ctrl-Z must stay out of reach of both calls.
  TTextReader reader(dir.Write("in", "  \r\n\x1A[END;x]\r\n"));
  EXPECT_FALSE(reader.SkipBlanks());
  std::string line;
  EXPECT_FALSE(reader.ReadLine(line));
}

}  // namespace
}  // namespace kestrane
