// SPDX-License-Identifier: MIT
#pragma once

#include "ContestLog.h"
#include "EdiInput.h"
#include "ReadEdiFile.h"

namespace kestrane {

// Reads an EDI file from line 38 ("[Remarks]") to its end into log: the QSO
// count, the QSOs and the comment from the closing line; then closes it.
// badNumbers as for ReadEdiFile.
void ReadQsoSection(TEdiInput& input, TContestLog& log, const TCentury& century,
                    TBadNumbers badNumbers);

}  // namespace kestrane
