// SPDX-License-Identifier: MIT
// The masks of a line, found in one look at 64 bytes, held against the
// bytes themselves.

#include "LenientLine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "FileDiagnostics.h"
#include "LenientLineReader.h"
#include "LenientWarnings.h"
#include "RecordingSink.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

// The line at the start of bytes as a byte loop finds it: up to the first
// CR or LF, with its masks.
TLenientLine ExpectedLine(const std::string& bytes) {
  TLenientLine line;
  const std::size_t size = std::min(bytes.find_first_of("\r\n"), bytes.size());
  line.Text = std::string_view(bytes.data(), size);
  for (std::size_t at = 0; at < size && at < TLenientLine::kHead; ++at) {
    const auto c = static_cast<unsigned char>(bytes[at]);
    if (c == ';') line.Separators |= std::uint64_t{1} << at;
    if (c <= ' ' || c >= 127) line.Blanks |= std::uint64_t{1} << at;
  }
  return line;
}

TEST(LenientLineTest, MasksMarkEverySeparatorAndBlankOfTheLineAndNothingElse) {
  // Bytes that matter to the masks or the line's end, and others.
  const std::string alphabet = std::string("; \t\r\n\x01\x7E\x7F\x80\xFF" "!09AZaz/") + '\0';
  std::mt19937 random(7);
  int found = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string bytes(static_cast<std::size_t>(random() % 80), 'x');
    for (char& c : bytes)
      if (random() % 3 == 0) c = alphabet[random() % alphabet.size()];
    bytes += std::string(TLenientLine::kPadding, '\0');
    const TLenientLine expected = ExpectedLine(bytes);
    const std::string context = ::testing::PrintToString(bytes.substr(0, 80));

    const TLenientLine scanned = ScanLenientLine(bytes.data(), expected.Text.size());
    EXPECT_EQ(scanned.Separators, expected.Separators) << context;
    EXPECT_EQ(scanned.Blanks, expected.Blanks) << context;

    TLenientLine line;
    if (!FindLenientShortLine(bytes.data(), line)) continue;
    ++found;
    EXPECT_EQ(line.Text.data(), bytes.data()) << context;
    EXPECT_EQ(line.Text.size(), expected.Text.size()) << context;
    EXPECT_EQ(line.Separators, expected.Separators) << context;
    EXPECT_EQ(line.Blanks, expected.Blanks) << context;
  }
#if defined(__SSE2__)
  EXPECT_GT(found, 10000);
#endif
}

TEST(LenientLineTest, LineEndsAreFoundPastTheBytesLookedAtFirst) {
  for (std::size_t size = 0; size < 200; ++size) {
    std::string bytes = std::string(size, 'x') + "\n" + std::string(TLenientLine::kPadding, '\0');
    EXPECT_EQ(FindLineEnd(bytes.data(), bytes.data() + size + 1), bytes.data() + size);
    EXPECT_EQ(FindLineEnd(bytes.data(), bytes.data() + size), bytes.data() + size);
    bytes[size] = '\r';
    EXPECT_EQ(FindLineEnd(bytes.data(), bytes.data() + size + 1), bytes.data() + size);
  }
}

// A line longer than the limit is cut to it, wherever it lies: in the
// buffer, across its end or across many buffers, with a warning that counts
// every byte of it; the next line is read from its own start.
TEST(LenientLineReaderTest, LinesPastTheLimitAreCutWhereverTheyLie) {
  constexpr std::size_t kLimit = TLenientLineReader::kLineLimit;
  const std::vector<std::string> lines = {"first", std::string(kLimit, 'a'),
                                          std::string(kLimit + 1, 'b'), "x;y",
                                          std::string(3 * kLimit, 'c'), "", "last"};
  std::string bytes;
  const char* const ends[] = {"\r\n", "\n", "\r", "\r\n", "\n", "\r\n", ""};
  for (std::size_t k = 0; k < lines.size(); ++k) bytes += lines[k] + ends[k];
  test::TTempDir dir;
  const std::string path = dir.Write("long.edi", bytes);
  for (const std::size_t size : {std::size_t{0}, TLenientLine::kPadding + 100, 4 * kLimit}) {
    std::vector<char> buffer(size);
    test::TRecordingSink sink;
    TFileDiagnostics diagnostics(sink, path);
    TLenientWarnings warnings(diagnostics);
    TLenientLineReader reader(path, warnings, buffer);
    TLenientLine line;
    for (const std::string& expected : lines) {
      ASSERT_TRUE(reader.ReadLine(line)) << size;
      EXPECT_EQ(line.Text, expected.substr(0, kLimit)) << size;
    }
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_EQ(reader.LineNumber(), 8);
    EXPECT_EQ(sink.GroupedWarnings(),
              std::vector<std::string>{"3: line of 65537 characters cut to 65536 characters; the "
                                       "rest not read (and 1 more line like it)"})
        << size;
    ASSERT_EQ(sink.Warnings().size(), 2u);
    EXPECT_EQ(sink.Warnings()[1].Line, 5);
    EXPECT_EQ(sink.Warnings()[1].Text,
              "line of 196608 characters cut to 65536 characters; the rest not read");
  }
}

}  // namespace
}  // namespace kestrane
