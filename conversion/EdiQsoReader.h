#pragma once

#include "ContestLog.h"
#include "EdiInput.h"

namespace kestrane {

// Reads an EDI file from line 38 ("[Remarks]") to its end into log: the QSO
// count, the QSOs and the comment from the closing line; then closes it.
void ReadQsoSection(TEdiInput& input, TContestLog& log, const TCentury& century);

}  // namespace kestrane
