// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "ContestLog.h"
#include "InvalidFileReport.h"
#include "ReadPlace.h"

namespace kestrane {

// Reads the EDI log at path into log and century, checking every line of the
// fixed header layout in order. Returns when the whole file has been read and
// closed; log then holds this file's ContestName, Band, QsoCount, Comment and
// QSOs 1 to QsoCount, and century the first two characters of "TDate=".
//
// A line that breaks the layout closes the file, shows
//   Error: file <path> is not an vaild edi file (line<n> must be '<key>')
// through report and throws TSilentStop. A failing file step throws TIoError,
// a bad number TConvertError; the file is closed either way.
void ReadEdiFile(const std::string& path, TContestLog& log, TCentury& century,
                 const TInvalidFileReport& report);

// The same, keeping place's Line and Expected up to date as it reads, so
// that after a stop place names the line of a number that does not convert
// or of a line that breaks the layout. place's Path is the caller's to set.
// The file is read into buffer, which outlives the call, or into a buffer
// of the reader's own where buffer is empty.
void ReadEdiFile(const std::string& path, TContestLog& log, TCentury& century,
                 const TInvalidFileReport& report, TReadPlace& place,
                 std::span<char> buffer = {});

}  // namespace kestrane
