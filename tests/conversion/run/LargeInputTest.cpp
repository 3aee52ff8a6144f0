// SPDX-License-Identifier: MIT
// Whole runs over large and odd input: the largest log, counts past the QSO
// table, lines of 50 MB, NUL and high bytes, thousands of files. Each must
// end in its designed result, reading every byte once, writing in large
// pieces, and holding no more in memory than a small log needs, however long
// its lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "ContestLog.h"
#include "Conversion.h"
#include "DescriptorLimit.h"
#include "Errors.h"
#include "PeakMemory.h"
#include "RunStop.h"
#include "SameText.h"
#include "SysCallSpy.h"
#include "TestFiles.h"

namespace kestrane::test {
namespace {

constexpr std::size_t kFiftyMegabytes = 50 * 1024 * 1024;
constexpr const char* kTestComment =
    "To EDI:  Test. Converted to ADIF by Kestrane v1.0 by Ulvmark.";

std::string Field(const std::string& opening, const std::string& value) {
  return opening + std::to_string(value.size()) + ">" + value;
}

// The ADIF record of QsoLine(number) in a log of TestFiles.h.
std::string Record(int number) {
  const std::string nr = std::to_string(number);
  const std::string cut = nr.substr(0, 4);
  return Field("<Call:", "CALL" + nr) +
         Field("<QSO_Date:", "20240506") + Field("<Time_On:", "1200") +
         Field("<Band:", "2m") + Field("<Mode:", "SSB") + "\r\n" +
         Field("<RST_SENT:", "59") + Field("<STX:", cut) + Field("<RST_RCVD:", "57") +
         Field("<SRX:", cut) + "\r\n" + Field("<GRIDSQUARE:", "JO31AA") +
         Field("<QRB:", nr.substr(0, 6)) + Field("<CONTEST_ID:", "Test Contest") +
         "\r\n<eor>\r\n";
}

std::string Block(const std::vector<int>& numbers, const std::string& comment = kTestComment) {
  std::string text = comment + "\r\n<adif_ver:4>1.00\r\n<eoh>\r\n";
  for (const int number : numbers) text += Record(number);
  return text;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no " + from);
  return text.replace(at, from.size(), to);
}

std::vector<int> OneTo(int count) {
  std::vector<int> numbers;
  for (int number = 1; number <= count; ++number) numbers.push_back(number);
  return numbers;
}

// Writes a file in pieces, so that the test itself never holds its text.
class TFileBuilder {
 public:
  explicit TFileBuilder(const std::string& path) : file_(PathOf(path), std::ios::binary) {}
  TFileBuilder& Add(const std::string& text) {
    file_ << text;
    return *this;
  }
  TFileBuilder& Repeat(char byte, std::size_t count) {
    const std::string piece(64 * 1024, byte);
    for (; count >= piece.size(); count -= piece.size()) file_ << piece;
    file_ << piece.substr(0, count);
    return *this;
  }
  TFileBuilder& Lines(const std::vector<std::string>& lines) { return Add(JoinLines(lines)); }

 private:
  std::ofstream file_;
};

class LargeInputTest : public ::testing::Test {
 protected:
  std::string Report(const std::string& path, int line, const std::string& key) const {
    return "Error: file " + path + " is not an vaild edi file (line" + std::to_string(line) +
           " must be '" + key + "')";
  }

  // Runs the conversion; returns the invalid-file report, or the message of
  // another error, or "" when every file was converted.
  std::string Run(const std::vector<std::string>& inputs) {
    return test::RunStop(inputs, output_);
  }

  TTempDir dir_;
  std::string output_ = dir_.Path("out.adi");
};

// Many lines, none kept: memory does not grow with the file. First in this
// file, so that no earlier test has raised the peak it measures.
TEST_F(LargeInputTest, MemoryDoesNotGrowWithTheNumberOfLines) {
  const std::string path = dir_.Path("remarks.edi");
  {
    std::vector<std::string> head = HeaderLines();
    head.push_back("[Remarks]");
    TFileBuilder file(path);
    file.Lines(head);
    const std::string remark = std::string(98, 'r') + "\r\n";
    for (std::size_t size = 0; size < kFiftyMegabytes; size += remark.size()) file.Add(remark);
    file.Lines({"[QSORecords;1]", QsoLine(1), "[END; Test]"});
  }
  const std::size_t before = PeakMemory();
  EXPECT_EQ(Run({path}), "");
  EXPECT_LT(PeakMemory() - before, 16u * 1024 * 1024);
  EXPECT_EQ(ReadBytes(output_), Block({1}));
}

TEST_F(LargeInputTest, LargestLogIsReadOnceAndWrittenInLargePieces) {
  const std::string largest = dir_.Write("largest.edi", JoinLines(EdiLinesWithQsos(kMaxQsos)));
  // A smaller log after it: its block holds its own QSOs only.
  const std::string after = dir_.Write("after.edi", JoinLines(EdiLinesWithQsos(3)));
  TSysCallSpy spy;
  EXPECT_EQ(Run({largest, after}), "");
  EXPECT_TRUE(SameText(ReadBytes(output_), Block(OneTo(kMaxQsos)) + Block({1, 2, 3})));

  std::size_t read = 0;
  for (const TSysCall& call : spy.Calls())
    if (call.Step == TStep::Read && call.Path == largest) read += call.Bytes;
  EXPECT_LE(read, std::filesystem::file_size(largest)) << "bytes read twice";
  const int lines = 3 + 4 * kMaxQsos;
  EXPECT_LT(spy.Count(TStep::Read) * 100, lines);
  EXPECT_LT(spy.Count(TStep::Write) * 100, lines) << "output flushed line by line";
}

TEST_F(LargeInputTest, CountPastTheTableStopsAtTheCountLine) {
  const std::string first = dir_.Write("first.edi", JoinLines(EdiLinesWithQsos(1)));
  const std::string last = dir_.Write("last.edi", JoinLines(EdiLinesWithQsos(1)));
  std::vector<std::string> tenThousand;
  for (int number = 1; number <= 10000; ++number) tenThousand.push_back(QsoLine(number));
  for (const std::string count : {"10000", "$7FFFFFFF", "2147483647", " 0x2710"}) {
    SCOPED_TRACE(count);
    std::vector<std::string> lines = EdiLines(tenThousand);
    lines[38] = "[QSORecords;" + count + "]";
    const std::string big = dir_.Write("big.edi", JoinLines(lines));
    TSysCallSpy spy;
    EXPECT_EQ(Run({first, big, last}), Report(big, 39, "[QSORecords;N] with N at most 9999"));
    EXPECT_EQ(ReadBytes(output_), Block({1}));
    EXPECT_EQ(spy.OpenedPaths(), (std::vector<std::string>{output_, kNewOutputFile, first, big}));
  }
}

TEST_F(LargeInputTest, LogEndingBeforeItsCountIsReportedAtTheMissingLine) {
  std::vector<std::string> qsos;
  for (int number = 1; number < kMaxQsos; ++number) qsos.push_back(QsoLine(number));
  std::vector<std::string> lines = EdiLines(qsos, "");
  lines[38] = "[QSORecords;9999]";
  const std::string path = dir_.Write("short.edi", JoinLines(lines));
  EXPECT_EQ(Run({path}), Report(path, 39 + kMaxQsos, "a QSO line"));
  EXPECT_EQ(ReadBytes(output_), "");
}

// A line of 50 MB wherever it stands: read as a whole line reads, kept cut
// to its field's capacity, passed over or reported, in memory that does not
// grow with it.
TEST_F(LargeInputTest, LinesOf50MegabytesAreReadInMemoryThatDoesNotGrow) {
  const std::vector<std::string> lines = EdiLines({QsoLine(1)});
  const std::string block = Block({1});
  struct TCase {
    const char* Name;
    std::size_t Index;   // of the line replaced by Prefix, 50 MB of 'x', Suffix
    bool Inserted;       // the long line goes before that line instead
    std::string Prefix;
    std::string Suffix;
    std::string Output;
    int ReportedLine;    // 0: no report
  };
  const TCase cases[] = {
      {"first line", 0, false, "[REG1TEST;1]", "", "", 1},
      {"contest name", 1, false, "TName=", "",
       Replace(block, "<CONTEST_ID:12>Test Contest", "<CONTEST_ID:75>" + std::string(75, 'x')), 0},
      {"remark", 38, true, "", "", block, 0},
      {"call of a QSO line", 39, false, "240506;1200;", ";1;59;1;57;1;;JO31AA;1;;N;;",
       Replace(block, "<Call:5>CALL1", "<Call:14>" + std::string(14, 'x')), 0},
      {"closing line", 40, false, "[END;", "]",
       Block({1}, "To EDI: " + std::string(142, 'x')), 0},
      {"serial number of leading zeros", 39, false, "240506;1200;CALL1;1;59;",
       "7;57;1;;JO31AA;1;;N;;", Replace(block, "<STX:1>1", "<STX:1>7"), 0},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const std::string path = dir_.Path("long.edi");
    {
      const auto at = lines.begin() + static_cast<std::ptrdiff_t>(test.Index);
      TFileBuilder file(path);
      file.Lines({lines.begin(), at})
          .Add(test.Prefix)
          .Repeat(test.Prefix.ends_with(";59;") ? '0' : 'x', kFiftyMegabytes)
          .Add(test.Suffix + "\r\n")
          .Lines({test.Inserted ? at : at + 1, lines.end()});
    }
    const std::size_t before = PeakMemory();
    const std::string stopped = Run({path});
    EXPECT_LT(PeakMemory() - before, 4u * 1024 * 1024);
    EXPECT_EQ(stopped,
              test.ReportedLine == 0 ? "" : Report(path, test.ReportedLine, "[REG1TEST;1]"));
    EXPECT_EQ(ReadBytes(output_), test.Output);
  }
}

// Values are bytes: NUL and bytes from 0x80 on are written as they are and
// counted one each; only keys and numbers reject them. Before the closing
// line NUL counts as a blank, a byte from 0x80 on does not.
TEST_F(LargeInputTest, NulAndHighBytesPassThroughByteForByte) {
  const std::string nul(1, '\0');
  const std::string high = "\x80\xA0\xC3\xA9\xFF";
  struct TCase {
    const char* Name;
    std::size_t Index;
    std::string Line;
    std::string Stopped;  // the report's line and key, or the error message
    std::string From;     // in the block of the unchanged log
    std::string To;
  };
  const TCase cases[] = {
      {"in the contest name", 1, "TName=A" + nul + high, "", "<CONTEST_ID:12>Test Contest",
       "<CONTEST_ID:7>A" + nul + high},
      {"in a call, cut by bytes", 39,
       "240506;1200;" + high + high + high + nul + ";1;59;1;57;1;;JO31AA;1;;N;;", "",
       "<Call:5>CALL1", "<Call:14>" + high + high + high.substr(0, 4)},
      {"in a key", 2, "TDate" + nul + "20240506", "3|TDate=", "", ""},
      {"as a band", 9, "PBand=" + high, "", "<Band:2>2m", "<Band:0>"},
      {"in the first line", 0, "[REG1TEST;1]" + nul, "1|[REG1TEST;1]", "", ""},
      {"as a mode code", 39, "240506;1200;CALL1;\xB3;59;1;57;1;;JO31AA;1;;N;;",
       "'\xB3' is not a valid integer value", "", ""},
      {"in a serial number", 39, "240506;1200;CALL1;1;59;1" + high + ";57;1;;JO31AA;1;;N;;",
       "'1" + high + "' is not a valid integer value", "", ""},
      {"as blanks before the closing line", 40, nul + nul + "\t [END; Logger" + high + "]", "",
       "To EDI:  Test.", "To EDI:  Logger" + high + "."},
      {"before the closing line", 40, "\xA0[END; Logger]", "", "To EDI:  Test.",
       "To EDI: ; Logger."},
  };
  const std::vector<std::string> lines = EdiLines({QsoLine(1)});
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    std::vector<std::string> changed = lines;
    changed[test.Index] = test.Line;
    const std::string path = dir_.Write("odd.edi", JoinLines(changed));
    // A run that stops at its first log leaves an output that was there.
    std::filesystem::remove(output_);
    const std::string stopped = Run({path});
    if (test.Stopped.empty()) {
      EXPECT_EQ(stopped, "");
      EXPECT_EQ(ReadBytes(output_), Replace(Block({1}), test.From, test.To));
    } else if (const auto bar = test.Stopped.find('|'); bar != std::string::npos) {
      EXPECT_EQ(stopped, Report(path, std::stoi(test.Stopped.substr(0, bar)),
                                test.Stopped.substr(bar + 1)));
      EXPECT_EQ(ReadBytes(output_), "");
    } else {
      EXPECT_EQ(stopped, test.Stopped);
      EXPECT_EQ(ReadBytes(output_), "");
    }
  }
}

// Only one input is open at a time: the run works with two descriptors free,
// whatever the number of files, and keeps their order.
TEST_F(LargeInputTest, ThousandsOfFilesInOneRun) {
  constexpr int kFiles = 3000;
  std::vector<std::string> inputs;
  std::string expected;
  for (int number = 1; number <= kFiles; ++number) {
    inputs.push_back(dir_.Write(std::to_string(number) + ".edi",
                                JoinLines(EdiLines({QsoLine(number)}))));
    expected += Block({number});
  }

  {
    TDescriptorLimit limit(2);
    ASSERT_TRUE(limit.Set());
    TSysCallSpy spy;
    const std::string stopped = Run(inputs);
    ASSERT_TRUE(limit.Restore());
    EXPECT_EQ(stopped, "");
    // Where no limit can be set, the spy tells how many were open at once.
    int open = 0;
    int most = 0;
    for (const TSysCall& call : spy.Calls()) {
      if (call.Step == TStep::Open && !call.Failed) most = std::max(most, ++open);
      if (call.Step == TStep::Close) --open;
    }
    EXPECT_EQ(most, 2);
  }
  EXPECT_TRUE(SameText(ReadBytes(output_), expected));

  // An invalid file near the end: the files after it are not opened.
  inputs[kFiles - 10] = dir_.Write("invalid.edi", "[REG1TEST;1]\r\n");
  TSysCallSpy spy;
  EXPECT_EQ(Run(inputs), Report(inputs[kFiles - 10], 2, "TName="));
  // The output looked at, its new file, and the inputs up to the invalid one.
  EXPECT_EQ(spy.Count(TStep::Open), 2 + kFiles - 10 + 1);
  expected.resize(expected.find(Block({kFiles - 9})));
  EXPECT_TRUE(SameText(ReadBytes(output_), expected));
}

}  // namespace
}  // namespace kestrane::test
