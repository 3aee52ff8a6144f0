// SPDX-License-Identifier: MIT
#include "MapLog.h"

#include <algorithm>

namespace kestrane {

// Copies a reader's record into strings of its own, taking the QSOs from index 1 to QsoCount and
// leaving index 0 out; a count of zero or less gives none.
TMapLog MapLogOf(const TContestLog& log) {
  TMapLog map{std::string(log.StationCall.View()), std::string(log.StationLocator.View()),
              std::string(log.ContestName.View()), std::string(log.Band.View()), {}};
  // A negative count cast to size_t would ask for an enormous reserve.
  map.Qsos.reserve(static_cast<std::size_t>(std::max(log.QsoCount, 0)));
  for (int number = 1; number <= log.QsoCount; ++number)
    map.Qsos.push_back({std::string(log.Qsos[number].Call.View()),
                        std::string(log.Qsos[number].Locator.View())});
  return map;
}

}  // namespace kestrane
