// SPDX-License-Identifier: MIT
#pragma once

#include "ContestLog.h"
#include "EdiInput.h"

namespace kestrane {

// Reads an EDI file from line 38 ("[Remarks]") to its end into log: the QSO
// count, the QSOs and the comment from the closing line; then closes it.
void ReadQsoSection(TEdiInput& input, TContestLog& log, const TCentury& century);

// The steps of the QSO section, also used by the file check.

// Passes over the remark lines to the count line and returns its count.
std::int32_t ReadCountLine(TEdiInput& input);

// Reads the next line as a QSO line into qso, converting its numbers; the
// end of the input breaks the layout.
void ReadQsoLine(TEdiInput& input, const TCentury& century, TQsoEntry& qso);

}  // namespace kestrane
