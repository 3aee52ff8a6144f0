// SPDX-License-Identifier: MIT
#include "CheckReport.h"

#include <algorithm>

#include "MessageLines.h"

namespace kestrane {

std::vector<TCheckedFile> CheckFiles(const std::vector<std::string>& inputs) {
  const TContestLogPtr log = NewContestLog();
  TConversionOptions strict;
  TConversionOptions lenient;
  lenient.Lenient = true;
  std::vector<TCheckedFile> files;
  for (const std::string& input : inputs) {
    TCheckedFile file{input, false, 0, false, {}};
    const TFileCheck check = CheckFile(input, *log, strict, [&](const TCheckError& error) {
      file.Problems.push_back({error, false});
    });
    file.Converts = check.Converts;
    file.QsoCount = check.QsoCount;
    std::vector<TCheckError> lenientErrors;
    file.ConvertsLeniently =
        file.Converts ||
        CheckFile(input, *log, lenient, [&](const TCheckError& error) {
          lenientErrors.push_back(error);
        }).Converts;
    // A problem of the file as a whole (line 0) stops every reading.
    for (TCheckedProblem& problem : file.Problems)
      problem.LenientReadsPast =
          problem.Error.Line > 0 &&
          std::all_of(lenientErrors.begin(), lenientErrors.end(),
                      [&](const TCheckError& error) { return error.Line > problem.Error.Line; });
    files.push_back(std::move(file));
  }
  return files;
}

std::vector<std::string> CheckReportLines(const std::vector<TCheckedFile>& files) {
  int converting = 0;
  int qsos = 0;
  for (const TCheckedFile& file : files) {
    converting += file.Converts ? 1 : 0;
    qsos += file.QsoCount;
  }
  std::vector<std::string> lines{CheckSummary(static_cast<int>(files.size()), converting, qsos)};
  for (const TCheckedFile& file : files) {
    if (file.Converts)
      lines.push_back(file.Path + ": converts, " + Counted(file.QsoCount, "QSO", "QSOs"));
    else
      lines.push_back(file.Path + ": does not convert; " +
                      (file.ConvertsLeniently ? "lenient reading converts it"
                                              : "lenient reading does not convert it either"));
    for (const TCheckedProblem& problem : file.Problems) {
      lines.push_back(CheckErrorLine(problem.Error));
      lines.push_back(problem.LenientReadsPast ? "    lenient reading reads past it"
                                               : "    lenient reading stops here too");
    }
  }
  return lines;
}

}  // namespace kestrane
