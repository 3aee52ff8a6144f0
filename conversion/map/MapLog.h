// SPDX-License-Identifier: MIT
#pragma once

// What the map of a log is drawn from: the log's station, what it took part
// in, and where each QSO went. Plain texts, so that any reader's logs can be
// drawn, and a map outlives the record the reader fills anew for every file.

#include <string>
#include <vector>

#include "ContestLog.h"

namespace kestrane {

struct TMapQso {
  std::string Call;
  std::string Locator;  // as the log has it: maybe none, maybe not a locator
};

struct TMapLog {
  std::string StationCall;     // "PCall="
  std::string StationLocator;  // "PWWLo="
  std::string ContestName;     // "TName="
  std::string BandName;        // "2m", "70cm", ...
  std::vector<TMapQso> Qsos;
};

// The map's data of the log that a reader has just read into log: its
// QSOs 1 to QsoCount.
TMapLog MapLogOf(const TContestLog& log);

}  // namespace kestrane
