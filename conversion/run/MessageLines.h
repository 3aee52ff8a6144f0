// SPDX-License-Identifier: MIT
#pragma once

// The lines in which the front ends tell the user what a run or a check
// found, worded alike in the command-line converter and the desktop
// program: "PATH:LINE: warning: TEXT", "PATH:LINE: error: TEXT", the line of
// the error that stopped a run, and the check's summary.

#include <exception>
#include <string>

#include "FileCheck.h"
#include "ReadPlace.h"
#include "Warnings.h"

namespace kestrane {

// "PATH:LINE: ", or "PATH: " when no line applies (line 0); nothing when
// path is empty.
std::string MessageOrigin(const std::string& path, int line);

// "PATH:LINE: warning: TEXT".
std::string WarningLine(const TWarning& warning);

// "PATH:LINE: error: TEXT".
std::string CheckErrorLine(const TCheckError& error);

// The line naming the error that stopped a run (any but the silent stop,
// which has been shown already): a number that does not convert with the
// file and line of place, where the run stood; an I/O error with its file;
// any other with its message alone. The message as the error box shows it.
std::string StopLine(const std::exception& error, const TReadPlace& place);

// What an invalid file is told apart by, once its report has been shown:
// "not a valid EDI file: this line must be 'KEY'", or without the line's
// key when the reader named none.
std::string InvalidFileText(const std::string& expected);

// "PATH:LINE: " and InvalidFileText for the place where a run stopped at an
// invalid file.
std::string InvalidFileLine(const TReadPlace& place);

// "1 QSO", "2 QSOs": count and the word for one or for many.
std::string Counted(int count, const char* one, const char* many);

// "N files checked: C convert, D do not; Q QSOs."
std::string CheckSummary(int files, int converting, int qsos);

}  // namespace kestrane
