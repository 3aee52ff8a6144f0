// SPDX-License-Identifier: MIT
// The check as the desktop program reports it, and the report of a run:
// real files, read in both readings by the core.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>

#include "CheckReport.h"
#include "Conversion.h"
#include "ConversionReport.h"
#include "Errors.h"
#include "MessageLines.h"
#include "SysCallSpy.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

using test::EdiLines;
using test::EdiLinesWithQsos;
using test::JoinLines;
using test::QsoLine;
using test::TTempDir;

struct TProblemCase {
  int Line;
  bool LenientReadsPast;
};

struct TCheckCase {
  const char* Name;
  std::string Contents;  // none: the file is missing
  bool Converts;
  bool ConvertsLeniently;
  std::vector<TProblemCase> Problems;
};

std::string WithBadSerials() {
  std::vector<std::string> qsos{QsoLine(1), QsoLine(2), QsoLine(3)};
  qsos[0].replace(qsos[0].find(";59;1;"), 6, ";59;1x;");
  qsos[2].replace(qsos[2].find(";59;3;"), 6, ";59;3x;");
  return JoinLines(EdiLines(qsos));
}

std::string WithoutCountLine(const std::string& ending) {
  std::vector<std::string> lines = EdiLinesWithQsos(0);
  lines.resize(38);  // the header and "[Remarks]"
  return JoinLines(lines, ending);
}

const TCheckCase kCheckCases[] = {
    {"valid", JoinLines(EdiLinesWithQsos(3)), true, true, {}},
    {"blank line before line 1", "\r\n" + JoinLines(EdiLinesWithQsos(2)), false, true,
     {{1, true}}},
    // Lines 40 and 42: the first and third QSO lines.
    {"serials that do not convert", WithBadSerials(), false, true, {{40, true}, {42, true}}},
    {"no count line", WithoutCountLine("\r\n"), false, false, {{39, false}}},
    // LF alone: the default reading sees one long line 1, lenient reading
    // reads on to the missing count line.
    {"no count line, LF line ends", WithoutCountLine("\n"), false, false, {{1, true}}},
    {"missing", {}, false, false, {{0, false}}},
};

class CheckReportTest : public ::testing::TestWithParam<TCheckCase> {};

TEST_P(CheckReportTest, ProblemsAndWhatLenientReadingDoesWithThem) {
  const TCheckCase& check = GetParam();
  TTempDir folder;
  const std::string path =
      check.Name == std::string("missing") ? folder.Path("gone.edi")
                                           : folder.Write("log.edi", check.Contents);
  test::TSysCallSpy spy;
  const std::vector<TCheckedFile> files = CheckFiles({path});
  // One reading each: the default one, then, for a file it does not
  // convert, the lenient one; a bad number is not read again.
  EXPECT_EQ(spy.OpenedPaths(), std::vector<std::string>(check.Converts ? 1 : 2, path));
  ASSERT_EQ(files.size(), 1u);
  const TCheckedFile& file = files.front();
  EXPECT_EQ(file.Path, path);
  EXPECT_EQ(file.Check.Converts, check.Converts);
  EXPECT_EQ(file.ConvertsLeniently, check.ConvertsLeniently);
  ASSERT_EQ(file.Problems.size(), check.Problems.size());
  for (std::size_t i = 0; i < check.Problems.size(); ++i) {
    EXPECT_EQ(file.Problems[i].Error.Path, path) << i;
    EXPECT_EQ(file.Problems[i].Error.Severity, TSeverity::kError) << i;
    EXPECT_EQ(file.Problems[i].Error.Line, check.Problems[i].Line) << i;
    EXPECT_EQ(file.Problems[i].LenientReadsPast, check.Problems[i].LenientReadsPast) << i;
  }

  // The report words each problem as the check does, the verdict above.
  const std::vector<std::string> lines = CheckReportLines(files);
  EXPECT_EQ(lines.front(), CheckSummary({1, check.Converts ? 1 : 0, file.Check.QsoCount}));
  ASSERT_EQ(lines.size(), 2 + 2 * check.Problems.size());
  EXPECT_EQ(lines[1].rfind(path + ": " + (check.Converts ? "converts" : "does not convert"), 0),
            0u)
      << lines[1];
  for (std::size_t i = 0; i < file.Problems.size(); ++i) {
    EXPECT_EQ(lines[2 + 2 * i], CheckErrorLine(file.Problems[i].Error));
    EXPECT_EQ(lines[3 + 2 * i], file.Problems[i].LenientReadsPast
                                    ? "    lenient reading reads past it"
                                    : "    lenient reading stops here too");
  }
  // Nothing is written beside the log.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(test::PathOf(folder.Path(""))),
                          std::filesystem::directory_iterator()),
            check.Name == std::string("missing") ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Logs, CheckReportTest, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : std::string(info.param.Name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// The report of a run holds the warnings the run gave, worded and grouped
// as the command-line converter prints them, and the QSOs of each log.
TEST(ConversionReportTest, LogsQsosAndWarningsOfTheRun) {
  TTempDir folder;
  std::vector<std::string> odd = EdiLinesWithQsos(2);
  odd[9] = "PBand=145 MHz";
  for (const int qso : {39, 40}) odd[qso].replace(odd[qso].find(";;JO31AA"), 0, "/");
  const std::vector<std::string> inputs{folder.Write("a.edi", JoinLines(EdiLinesWithQsos(3))),
                                        folder.Write("b.edi", "\n\n" + JoinLines(odd, "\n"))};
  // Two blank lines before line 1 of b.edi.
  const std::vector<std::string> printed{
      inputs[1] + ":12: warning: band '145 MHz' read as 2m",
      inputs[1] + ":42: warning: received serial number '1/' read as 1 (and 1 more line like it)"};
  const std::string output = folder.Path("out.adi");
  for (const bool stopped : {false, true}) {
    TConversionReport report;
    TConversionOptions options;
    options.Lenient = true;
    options.Adif3 = true;
    report.Watch(options);
    std::vector<std::string> run = inputs;
    if (stopped) run.push_back(folder.Path("gone.edi"));
    std::optional<std::string> stop;
    try {
      RunConversion(run, output, options, report);
    } catch (const TIoError& error) {
      stop = StopLine(error.Diagnostic());
    }
    ASSERT_EQ(stop.has_value(), stopped);
    EXPECT_EQ(report.Warnings(), printed);

    const std::vector<std::string> lines = report.Lines(output, stop);
    EXPECT_EQ(lines[0], std::string(stopped ? "The run stopped after " : "") +
                            "2 logs and 5 QSOs went into " + output);
    EXPECT_EQ(lines[1], inputs[0] + ": 3 QSOs");
    EXPECT_EQ(lines[2], inputs[1] + ": 2 QSOs");
    const std::vector<std::string> warnings(lines.begin() + 4,
                                            lines.begin() + 4 + static_cast<long>(printed.size()));
    EXPECT_EQ(warnings, printed);
    EXPECT_EQ(lines.size(), 4 + printed.size() + (stopped ? 1 : 0));
    if (stopped) {
      EXPECT_EQ(lines.back(), folder.Path("gone.edi") + ": File not found.");
    }
  }
}

// The desktop's reports show every path and text they quote as one visible
// line, as the command-line converter prints them.
TEST(ConversionReportTest, ReportLinesShowControlBytesVisible) {
  TDiagnostic warning;
  warning.Path = "logs/\x1b[2Ka.edi";
  warning.Line = 40;
  warning.Kind = "band";
  warning.Text = "band '1\t44' read as 2m";
  TConversionReport report;
  TConversionOptions options;
  report.Watch(options);
  report.Report(warning);
  options.Converted(warning.Path, 2);
  EXPECT_EQ(report.Lines("out\n.adi"),
            (std::vector<std::string>{
                "1 log and 2 QSOs went into out\\x0a.adi", "logs/\\x1b[2Ka.edi: 2 QSOs",
                "1 warning, where reading changed what a log says:",
                "logs/\\x1b[2Ka.edi:40: warning: band '1\\x0944' read as 2m"}));

  TCheckedFile file{"c\x07.edi", {false, 0}, true, {{warning, true}}};
  file.Problems[0].Error.Severity = TSeverity::kError;
  EXPECT_EQ(CheckReportLines({file}),
            (std::vector<std::string>{
                "1 file checked: 0 convert, 1 does not; 0 QSOs.",
                "c\\x07.edi: does not convert; lenient reading converts it",
                "logs/\\x1b[2Ka.edi:40: error: band '1\\x0944' read as 2m.",
                "    lenient reading reads past it"}));
}

}  // namespace
}  // namespace kestrane
