// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "ContestLog.h"
#include "Diagnostic.h"

namespace kestrane {

// Reads the EDI log at path into log and century as contest programs write
// it, and fills the same record as ReadEdiFile: ContestName, Band, QsoCount,
// Comment, QSOs 1 to QsoCount, StationCall and StationLocator.
//
// Lines may end in CR, CR LF or LF alone, and blank lines may stand
// anywhere. The first non-blank line opens the log, whatever it says inside
// its "[...]". The header is read as KEY=VALUE lines up to "[Remarks]" or
// the count line, keys in any case and order, missing or unknown. The QSO
// lines are those up to the closing line (a line that begins with "[") or
// the end of the file, whatever the count line announces.
//
// A log that ReadEdiFile reads gives the same record and no warning, unless
// ReadEdiFile would misread it; what lenient reading reads otherwise is
// reported to sink as it is found, one warning per line and kind
// (LenientWarnings.h).
//
// A line is read up to its first 65,536 characters (TLenientLineReader).
// More than 9999 QSO lines are read as ReadEdiFile reads the file, which
// takes no more than the count line announces, with a warning: every log
// that ReadEdiFile reads is read. A file without a first "[" line or without
// a count line, or with more than 9999 QSO lines that ReadEdiFile does not
// read either, is reported like ReadEdiFile reports an invalid file, after
// the warnings so far, and stops the run with TSilentStop. A failing file
// step throws TIoError, memory that runs out OutOfMemory at the file and
// line; the file is closed either way. No number stops lenient reading.
// The file is read into buffer as ReadEdiFile reads it.
void ReadEdiFileLeniently(const std::string& path, TContestLog& log, TCentury& century,
                          TDiagnosticSink& sink, std::span<char> buffer = {});

}  // namespace kestrane
