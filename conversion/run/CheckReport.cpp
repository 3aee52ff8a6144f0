// SPDX-License-Identifier: MIT
#include "CheckReport.h"

#include <algorithm>

#include "MessageLines.h"

namespace kestrane {

namespace {

// Keeps the errors of a check; its warnings are not shown.
class TErrors final : public TDiagnosticSink {
 public:
  void Report(const TDiagnostic& diagnostic) override {
    if (diagnostic.Severity == TSeverity::kError) Errors.push_back(diagnostic);
  }
  // True for warnings, which Report drops anyway, so their text would go unused.
  bool ReportWithoutText(const TDiagnostic& diagnostic) override {
    return diagnostic.Severity == TSeverity::kWarning;
  }
  std::vector<TDiagnostic> Errors;
};

}  // namespace

// One record serves all readings, so only the verdict and the errors of a reading are kept, not
// its QSOs. Each file gets fresh sinks, which keeps one file's errors out of the next file's
// problems.
std::vector<TCheckedFile> CheckFiles(const std::vector<std::string>& inputs) {
  const TContestLogPtr log = NewContestLog();
  TConversionOptions strict;
  TConversionOptions lenient;
  lenient.Lenient = true;
  std::vector<TCheckedFile> files;
  for (const std::string& input : inputs) {
    TErrors strictErrors;
    TCheckedFile file{input, CheckFile(input, *log, strict, strictErrors), false, {}};
    TErrors lenientErrors;
    // The || skips the second reading when the default one converts the file; lenientErrors then
    // stays empty.
    file.ConvertsLeniently =
        file.Check.Converts || CheckFile(input, *log, lenient, lenientErrors).Converts;
    // A problem of the file as a whole (line 0) stops every reading.
    for (const TDiagnostic& error : strictErrors.Errors)
      file.Problems.push_back(
          {error, error.Line > 0 && std::all_of(lenientErrors.Errors.begin(),
                                                lenientErrors.Errors.end(),
                                                [&](const TDiagnostic& other) {
                                                  return other.Line > error.Line;
                                                })});
    files.push_back(std::move(file));
  }
  return files;
}

std::vector<std::string> CheckReportLines(const std::vector<TCheckedFile>& files) {
  TCheckTally tally;
  // The summary comes first in the report, so all files are tallied before any file's own lines
  // are made.
  for (const TCheckedFile& file : files) tally.Add(file.Check);
  std::vector<std::string> lines{CheckSummary(tally)};
  for (const TCheckedFile& file : files) {
    if (file.Check.Converts)
      lines.push_back(MessageOrigin(file.Path, 0) + "converts, " +
                      Counted(file.Check.QsoCount, "QSO", "QSOs"));
    else
      lines.push_back(MessageOrigin(file.Path, 0) + "does not convert; " +
                      (file.ConvertsLeniently ? "lenient reading converts it"
                                              : "lenient reading does not convert it either"));
    // Runs for converting files too, so any problem held is listed whatever the verdict.
    for (const TCheckedProblem& problem : file.Problems) {
      lines.push_back(CheckErrorLine(problem.Error));
      lines.push_back(problem.LenientReadsPast ? "    lenient reading reads past it"
                                               : "    lenient reading stops here too");
    }
  }
  return lines;
}

}  // namespace kestrane
