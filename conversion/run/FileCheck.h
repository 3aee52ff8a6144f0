// SPDX-License-Identifier: MIT
#pragma once

// Checking EDI files without converting them: whether each would convert,
// and every error that would stop it, with its file and line.

#include <string>

#include "ContestLog.h"
#include "ConversionOptions.h"
#include "Diagnostic.h"

namespace kestrane {

// What the check of one file found.
struct TFileCheck {
  bool Converts = false;
  int QsoCount = 0;  // the QSOs of a file that converts
};

// Reads the EDI file at path once, as a run over this file alone reads it,
// writes nothing, and reports to sink, as errors, what would stop its
// conversion:
// - a line that breaks the layout ("layout"), at that line;
// - a failing step on the file ("io"), at line 0;
// - memory that ran out while it was read ("memory"), at that line;
// - numbers that do not convert ("number"): at the count line when the
//   count is bad, else at every QSO line with such a number (the first of
//   its fields 4, 6 and 8), reading on to the last QSO line; should the file
//   end before it, that is reported too.
// Warnings of the reading go to sink as they are found. Converts is true
// exactly when the conversion of this file alone reads it through. log is
// the record the reading fills: one serves every file. Any other failure is
// thrown.
TFileCheck CheckFile(const std::string& path, TContestLog& log,
                     const TConversionOptions& options, TDiagnosticSink& sink);

// What the checks of several files come to, counted for the summary.
struct TCheckTally {
  int Files = 0;
  int Converting = 0;
  int Qsos = 0;

  void Add(const TFileCheck& check) {
    ++Files;
    Converting += check.Converts ? 1 : 0;
    Qsos += check.QsoCount;
  }
  bool AllConvert() const { return Converting == Files; }
};

}  // namespace kestrane
