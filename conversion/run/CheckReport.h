// SPDX-License-Identifier: MIT
#pragma once

// Checking EDI files before they are sent, as the desktop program reports
// it: each file with its verdict in the default reading (what a contest's
// log robot expects), every problem with its line, and for each problem
// whether lenient reading reads past it. Nothing is written.

#include <string>
#include <vector>

#include "Diagnostic.h"
#include "FileCheck.h"

namespace kestrane {

struct TCheckedProblem {
  TDiagnostic Error;
  // Lenient reading of the file gets past this line: it converts the file,
  // or what stops it lies on a later line.
  bool LenientReadsPast = false;
};

struct TCheckedFile {
  std::string Path;
  TFileCheck Check;  // in the default reading
  bool ConvertsLeniently = false;
  std::vector<TCheckedProblem> Problems;  // as CheckFile finds them, in order
};

// Checks each file at inputs, in order, in the default reading and, where
// that does not convert it, in lenient reading: each file is read at most
// twice. Throws what CheckFile throws.
std::vector<TCheckedFile> CheckFiles(const std::vector<std::string>& inputs);

// The check's report: CheckSummary's line, then for each file its verdict
// and its problems as "PATH:LINE: error: TEXT", each followed by an
// indented line that says what lenient reading does with it.
std::vector<std::string> CheckReportLines(const std::vector<TCheckedFile>& files);

}  // namespace kestrane
