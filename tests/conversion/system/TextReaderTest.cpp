// SPDX-License-Identifier: MIT
#include "TextReader.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "EdiFields.h"
#include "SameFields.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

// Every line until the reader says the input has ended, read into buffer
// or, where that is empty, the reader's own; a line that was cut with its
// rest, read in pieces.
std::vector<std::string> AllLines(const std::string& path, std::span<char> buffer = {}) {
  TTextReader reader(path, buffer);
  std::vector<std::string> lines;
  TLineView text;
  for (TTextReader::TLineRead read;
       (read = reader.Read(text)) != TTextReader::TLineRead::kEnded;) {
    std::string line(text);
    if (read == TTextReader::TLineRead::kCut) {
      EXPECT_EQ(line.size(), TTextReader::kKeptLine);
      for (TLineView piece; reader.ReadRest(piece);) {
        EXPECT_LE(piece.size(), std::max<std::size_t>(buffer.size(), 64 * 1024));
        line += std::string_view(piece);
      }
    }
    lines.push_back(line);
  }
  EXPECT_TRUE(text.empty());
  std::string line;
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_TRUE(line.empty());
  reader.Close();
  return lines;
}

TEST(TextReaderTest, SplitsLinesByTheEdiRules) {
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

// A buffer given by the run is read into as the reader's own is, however
// few bytes beside the padding it has; one with none is not used.
TEST(TextReaderTest, GivenBufferSplitsLinesAsItsOwnDoes) {
  test::TTempDir dir;
  const std::string bytes = "a\r\nbc;d\r\r\n" + std::string(150, 'x') + "\n\x1A" + "\r\nz";
  const std::string path = dir.Write("in", bytes);
  const std::vector<std::string> own = AllLines(path);
  ASSERT_EQ(own.size(), 4u);
  for (const std::size_t size : {TLineView::kPadding, TLineView::kPadding + 1,
                                 TLineView::kPadding + 7, std::size_t{1024}}) {
    std::vector<char> buffer(size, '\r');
    EXPECT_EQ(AllLines(path, buffer), own) << size;
  }
}

// A line that runs past the end of the buffer is kept up to kKeptLine
// characters, and its rest comes in pieces of the buffer, or not at all:
// the next line passes over it.
TEST(TextReaderTest, LinesAcrossTheBufferAreCutAndTheirRestComesInPieces) {
  test::TTempDir dir;
  const auto linesOf = [](std::size_t size) {
    std::string longLine;
    while (longLine.size() < size) longLine += "0123456789";
    return std::vector<std::string>{longLine, "next", longLine + "y", "a;b", longLine, "z"};
  };
  const auto write = [&](const std::vector<std::string>& lines) {
    return dir.Write("in", test::JoinLines({lines.begin(), lines.end() - 1}, "\r") + "z");
  };
  // Small buffers, which every line of a few thousand characters crosses.
  const std::vector<std::string> short_ = linesOf(3000);
  for (const std::size_t size : {TLineView::kPadding + 1, TLineView::kPadding + 300}) {
    std::vector<char> buffer(size);
    EXPECT_EQ(AllLines(write(short_), buffer), short_) << size;
  }
  const std::vector<std::string> whole = linesOf(300000);
  const std::string path = write(whole);
  EXPECT_EQ(AllLines(path), whole);

  TTextReader reader(path);
  TLineView line;
  for (const std::string& expected : whole) {
    EXPECT_EQ(reader.Read(line), expected.size() > TTextReader::kKeptLine
                                     ? TTextReader::TLineRead::kCut
                                     : TTextReader::TLineRead::kWhole);
    EXPECT_EQ(std::string_view(line), expected.substr(0, TTextReader::kKeptLine));
  }
  EXPECT_EQ(reader.Read(line), TTextReader::TLineRead::kEnded);
}

TEST(TextReaderTest, CrLfSplitAcrossBufferBoundaryEndsOneLine) {
  test::TTempDir dir;
  const std::string first(64 * 1024 - 1, 'x');
  EXPECT_EQ(AllLines(dir.Write("in", first + "\r\nnext\r\n")),
            (std::vector<std::string>{first, "next"}));
}

// A line is handed out in place with the places of its ';', which split it
// into fields without a search: they must be those of its own characters,
// for lines that end near the buffer's end or the input's end too.
TEST(TextReaderTest, LinesInPlaceSplitIntoTheirOwnFields) {
  test::TTempDir dir;
  std::vector<std::string> lines;
  for (std::size_t size = 0; size <= 70; ++size) {
    std::string line;
    for (std::size_t at = 0; at < size; ++at) line += at % 3 == 1 ? ';' : char('a' + at % 26);
    lines.push_back(line);
  }
  // Enough lines that some lie across the end of the read buffer.
  std::vector<std::string> all;
  for (int copy = 0; copy < 40; ++copy) all.insert(all.end(), lines.begin(), lines.end());
  TTextReader reader(dir.Write("in", test::JoinLines(all) + "x;y"));
  all.push_back("x;y");
  for (const std::string& expected : all) {
    TLineView line;
    ASSERT_TRUE(reader.ReadLine(line));
    ASSERT_EQ(std::string_view(line), expected);
    test::ExpectSameFields(line, expected, 30, expected);
    if (HasFatalFailure()) return;
  }
  TLineView line;
  EXPECT_FALSE(reader.ReadLine(line));
}

TEST(TextReaderTest, SkipBlanksPassesOverControlCharactersAndBlankLines) {
  test::TTempDir dir;
  TTextReader reader(dir.Write("in", "a\r\n \t\r\n\r\n\x01  [END;x]\r\n"));
  std::string line;
  ASSERT_TRUE(reader.ReadLine(line));
  ASSERT_TRUE(reader.SkipBlanks());
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "[END;x]");
  EXPECT_FALSE(reader.SkipBlanks());
}

TEST(TextReaderTest, SkipBlanksStopsAtCtrlZ) {
  test::TTempDir dir;
  TTextReader reader(dir.Write("in", "  \r\n\x1A[END;x]\r\n"));
  EXPECT_FALSE(reader.SkipBlanks());
  std::string line;
  EXPECT_FALSE(reader.ReadLine(line));
}

}  // namespace
}  // namespace kestrane
