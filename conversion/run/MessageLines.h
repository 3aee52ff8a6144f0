// SPDX-License-Identifier: MIT
#pragma once

// The lines in which the front ends tell the user what a run or a check
// found, worded alike in the command-line converter and the desktop
// program: "PATH:LINE: warning: TEXT", "PATH:LINE: error: TEXT", the line of
// the error that stopped a run, the invalid-file report and the check's
// summary. Each is one line: the paths and texts they word have their
// control bytes made visible (QuotedText.h).

#include <exception>
#include <string>

#include "Diagnostic.h"
#include "FileCheck.h"

namespace kestrane {

// "PATH:LINE: ", or "PATH: " when no line applies (line 0); nothing when
// path is empty.
std::string MessageOrigin(const std::string& path, int line);

// The diagnostic's text as a message shows it.
std::string MessageText(const TDiagnostic& diagnostic);

// A warning's text, and " (and N more lines like it)" for a warning that
// stands for more lines of its kind.
std::string WarningText(const TDiagnostic& warning, int more = 0);

// "PATH:LINE: warning: " and WarningText.
std::string WarningLine(const TDiagnostic& warning, int more = 0);

// "PATH:LINE: error: TEXT", the text as a sentence: a finding of a check.
std::string CheckErrorLine(const TDiagnostic& error);

// The line of the error that stopped a run: its origin where the diagnostic
// names one, then its text as a sentence, as the error box shows a message.
std::string StopLine(const TDiagnostic& stop);

// The diagnostic of an error that ends a run or a check without one of its
// own: memory that ran out outside a reading ("Out of memory"), or a fault
// of the program, with its message.
TDiagnostic UnforeseenStop(const std::exception& error);

// The invalid-file report of a line that breaks the layout:
//   Error: file PATH is not an vaild edi file (lineN must be 'KEY')
// with the diagnostic's Path, Line and Expected.
std::string InvalidFileReport(const TDiagnostic& layout);

// "1 QSO", "2 QSOs": count and the word for one or for many.
std::string Counted(int count, const char* one, const char* many);

// "N files checked: C convert, D do not; Q QSOs."
std::string CheckSummary(const TCheckTally& tally);

}  // namespace kestrane
