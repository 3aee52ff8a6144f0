// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "ContestEntry.h"

namespace kestrane {

// Scores the QSOs of entry, which stand in time order, by the rule of IARU
// Region 1's VHF and UHF contests, and fills in its claimed-score header
// lines:
// - a QSO whose call (blanks around it and letter case aside) was worked
//   before in the log is a dupe, DUPE "D", and scores 0;
// - any other QSO scores the whole km from the centre of ownLocator to the
//   centre of its locator, at the locator's own precision, on a sphere of
//   6371.291 km, plus 1, or 0 where its locator is none;
// - the first QSO that is no dupe in each large square (the locator's first
//   four characters) has NEWWWL "N";
// - CQSOs=N;1 with N the QSO lines, CQSOP= and CToSc= the sum of the
//   points, CWWLs= the large squares ";0;1", CWWLB=0, CExcs=0;0;1, CExcB=0,
//   CDXCs=0;0;1, CDXCB=0, and CODXC=CALL;WWL;POINTS of the QSO that scored
//   most, the first of them, or empty where none scored.
void ScoreContestEntry(TContestEntry& entry, std::string_view ownLocator);

}  // namespace kestrane
