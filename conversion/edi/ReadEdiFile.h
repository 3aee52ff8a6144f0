// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "ContestLog.h"
#include "Diagnostic.h"

namespace kestrane {

// What the reader does at a QSO line with a number that does not convert: a
// run stops there; a check reports it and reads on to find the others.
enum class TBadNumbers { kStop, kReadOn };

// Reads the EDI log at path into log and century, checking every line of the
// fixed header layout in order. Returns when the whole file has been read and
// closed; log then holds this file's ContestName, Band, QsoCount, Comment and
// QSOs 1 to QsoCount, and century the first two characters of "TDate=".
//
// A line that breaks the layout closes the file, reports it to sink (kind
// "layout", with the line and what it must be: the invalid-file report) and
// throws TSilentStop. A failing file step throws TIoError, a bad number
// TConvertError, naming the file and, for the number, its line; memory that
// runs out throws OutOfMemory at the file and line; the file is closed
// either way. With kReadOn, a bad number in a QSO line is reported to
// sink instead, and the reading goes on; the count line's stops it still.
// The file is read into buffer, which outlives the call, or into a buffer
// of the reader's own where buffer is empty.
void ReadEdiFile(const std::string& path, TContestLog& log, TCentury& century,
                 TDiagnosticSink& sink, std::span<char> buffer = {},
                 TBadNumbers badNumbers = TBadNumbers::kStop);

}  // namespace kestrane
