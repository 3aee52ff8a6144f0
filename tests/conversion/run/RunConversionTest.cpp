// SPDX-License-Identifier: MIT
#include "Conversion.h"

#include <gtest/gtest.h>

#include <new>

#include "EdiLog.h"
#include "Errors.h"
#include "FileCheck.h"
#include "MessageLines.h"
#include "RunStop.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

class RunConversionTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::vector<std::string>& lines) {
    return dir_.Write(name, test::JoinLines(lines));
  }

  // Runs the conversion; returns what stopped it: the invalid-file report,
  // another error's message, or "" for a whole run.
  std::string Run(const std::vector<std::string>& inputs) {
    return test::RunStop(inputs, output_);
  }

  // The block a run writes for a log converted alone.
  std::string BlockOf(const std::string& input) {
    const std::string saved = output_;
    output_ = dir_.Path("alone.adi");
    EXPECT_EQ(Run({input}), "");
    output_ = saved;
    return test::ReadBytes(dir_.Path("alone.adi"));
  }

  test::TTempDir dir_;
  std::string output_ = dir_.Path("out.adi");
};

TEST_F(RunConversionTest, WritesOneBlockPerFileInOrder) {
  const auto first = Write("a.edi", test::EdiLinesWithQsos(120));
  auto lines = test::EdiLinesWithQsos(80);
  lines[9] = "PBand=432 MHz";
  const auto second = Write("b.edi", lines);
  const std::string blockA = BlockOf(first), blockB = BlockOf(second);

  ASSERT_EQ(Run({first, second}), "");
  const std::string text = test::ReadBytes(output_);
  EXPECT_EQ(text, blockA + blockB);
  EXPECT_TRUE(blockB.starts_with("To EDI:  Test. Converted to ADIF by Kestrane v1.0 by Ulvmark.\r\n"
                                 "<adif_ver:4>1.00\r\n<eoh>\r\n<Call:5>CALL1<QSO_Date:8>20240506"
                                 "<Time_On:4>1200<Band:4>70cm<Mode:3>SSB\r\n"));
  EXPECT_TRUE(blockA.ends_with("<CONTEST_ID:12>Test Contest\r\n<eor>\r\n"));
  // 3 header lines and 4 lines per QSO; nothing of the longer first log
  // leaks into the second block.
  EXPECT_EQ(std::count(blockB.begin(), blockB.end(), '\n'), 3 + 4 * 80);
  EXPECT_EQ(blockB.find("CALL81"), std::string::npos);
}

TEST_F(RunConversionTest, StopsAtAnInvalidFileKeepingEarlierBlocks) {
  std::vector<std::string> inputs;
  for (int number = 1; number <= 5; ++number)
    inputs.push_back(Write("log" + std::to_string(number) + ".edi",
                           test::EdiLinesWithQsos(number)));
  auto bad = test::EdiLinesWithQsos(3);
  bad[9] = "PBAND=144 MHz";
  Write("log3.edi", bad);
  // Files 4 and 5 are gone: opening either would stop the run another way.
  std::filesystem::remove(inputs[3]);
  std::filesystem::remove(inputs[4]);

  EXPECT_EQ(Run(inputs), "Error: file " + inputs[2] +
                             " is not an vaild edi file (line10 must be 'PBand=')");
  EXPECT_EQ(test::ReadBytes(output_), BlockOf(inputs[0]) + BlockOf(inputs[1]));
}

// A run that converts nothing before it stops leaves an existing output as
// it was: an ADIF file picked as the output by mistake keeps its QSOs.
// Where there was none, the run leaves an empty one. A run over no logs at
// all converts them all: it empties an existing output.
TEST_F(RunConversionTest, KeepsTheOutputWhenTheFirstFileIsInvalid) {
  const auto bad = dir_.Write("bad.edi", "[REG1TEST;1] \r\n");
  const auto good = Write("good.edi", test::EdiLinesWithQsos(2));
  dir_.Write("out.adi", "old contents");
  const auto before = std::filesystem::last_write_time(output_);
  EXPECT_NE(Run({bad, good}), "");
  EXPECT_EQ(test::ReadBytes(output_), "old contents");
  EXPECT_EQ(std::filesystem::last_write_time(output_), before);

  std::filesystem::remove(output_);
  EXPECT_NE(Run({bad, good}), "");
  EXPECT_TRUE(std::filesystem::exists(output_));
  EXPECT_EQ(test::ReadBytes(output_), "");

  dir_.Write("out.adi", "old contents");
  EXPECT_EQ(Run({}), "");
  EXPECT_EQ(test::ReadBytes(output_), "");
  EXPECT_TRUE(test::LeftOutputFiles(dir_.Path("")).empty());
}

TEST_F(RunConversionTest, ConversionErrorStopsTheRunWithoutTheFilesBlock) {
  const auto good = Write("good.edi", test::EdiLinesWithQsos(2));
  const auto bad = Write("bad.edi", test::EdiLines({"240506;1200;X;SSB"}));
  EXPECT_EQ(Run({good, bad, good}), "'SSB' is not a valid integer value");
  EXPECT_EQ(test::ReadBytes(output_), BlockOf(good));
}

TEST_F(RunConversionTest, RefusesAnOutputThatIsOneOfTheInputs) {
  const std::string original = test::JoinLines(test::EdiLinesWithQsos(2));
  const auto input = dir_.Write("log.edi", original);
  const auto other = Write("other.edi", test::EdiLinesWithQsos(1));
  std::filesystem::create_hard_link(input, dir_.Path("hard.adi"));
  std::vector<std::string> outputs = {input, dir_.Path("./log.edi"), dir_.Path("hard.adi")};
  // A symbolic link where the system lets a user make one: Windows asks for
  // a privilege or developer mode.
  std::error_code noLink;
  std::filesystem::create_symlink(input, dir_.Path("link.adi"), noLink);
  if (!noLink) outputs.push_back(dir_.Path("link.adi"));
  for (const std::string& output : outputs) {
    output_ = output;
    const std::string message = Run({other, input});
    EXPECT_NE(message.find("is also one of the input files"), std::string::npos) << output;
    EXPECT_EQ(test::ReadBytes(input), original) << output;
  }
}

// Memory that runs out while a log is read stops as the other stops do, at
// its file and line, in every reading; a check counts it as that file's
// error and goes on with the next file. Here a sink that cannot take a
// warning stands for memory that runs out: the reading runs out at the
// line it warns of.
TEST_F(RunConversionTest, MemoryThatRunsOutStopsAtItsFileAndLine) {
  class TNoRoomForWarnings final : public TDiagnosticSink {
   public:
    void Report(const TDiagnostic& diagnostic) override {
      if (diagnostic.Severity == TSeverity::kWarning) throw std::bad_alloc();
      Errors.push_back(diagnostic);
    }
    std::vector<TDiagnostic> Errors;
  };
  test::TEdiLog log;
  log.Qsos[1] = "240506;1201;CALL2;1;59;2 ;57;2;;JO31AA;2";
  const std::string blanks = dir_.Write("blanks.edi", log.Text());
  const std::string good = Write("good.edi", test::EdiLinesWithQsos(2));
  TConversionOptions lenient;
  lenient.Lenient = true;
  const TContestLogPtr record = NewContestLog();
  TCentury century;
  TNoRoomForWarnings sink;
  try {
    ReadInput(blanks, *record, century, sink, lenient);
    ADD_FAILURE() << "read with no room for its warning";
  } catch (const TStopError& stop) {
    EXPECT_EQ(stop.Diagnostic().Kind, kMemoryKind);
    EXPECT_EQ(StopLine(stop.Diagnostic()), blanks + ":41: Out of memory.");
  }
  EXPECT_EQ(CheckFile(blanks, *record, lenient, sink).Converts, false);
  EXPECT_EQ(CheckFile(good, *record, lenient, sink).QsoCount, 2);
  ASSERT_EQ(sink.Errors.size(), 1u);
  EXPECT_EQ(CheckErrorLine(sink.Errors[0]), blanks + ":41: error: Out of memory.");
}

}  // namespace
}  // namespace kestrane
