// SPDX-License-Identifier: MIT
#pragma once

// Checking EDI files without converting them: whether each would convert,
// and every error that would stop it, with its file and line.

#include <functional>
#include <string>

#include "ContestLog.h"
#include "ConversionOptions.h"

namespace kestrane {

// An error found in an input file, as the user is shown it. Line 0 speaks of
// the file as a whole (it cannot be read).
struct TCheckError {
  std::string Path;
  int Line = 0;
  std::string Text;
};

using TCheckErrorReport = std::function<void(const TCheckError& error)>;

// What the check of one file found.
struct TFileCheck {
  bool Converts = false;
  int QsoCount = 0;  // the QSOs of a file that converts
};

// Reads the EDI file at path as a run over this file alone reads it, writes
// nothing, and reports through errors what would stop its conversion:
// - a line that breaks the layout: "not a valid EDI file: this line must be
//   'KEY'", at that line;
// - a failing step on the file: the I/O error's message, at line 0;
// - numbers that do not convert: "'X' is not a valid integer value." at the
//   count line when the count is bad, else at every QSO line with such a
//   number (the first of its fields 4, 6 and 8), reading on to the last QSO
//   line; should the file end before it, that is reported too.
// Warnings of the reading go to options.Warnings, before the errors.
// Converts is true exactly when the conversion of this file alone reads it
// through. log is the record the reading fills: one serves every file.
// Any other failure (out of memory) is thrown.
TFileCheck CheckFile(const std::string& path, TContestLog& log,
                     const TConversionOptions& options,
                     const TCheckErrorReport& errors);

}  // namespace kestrane
