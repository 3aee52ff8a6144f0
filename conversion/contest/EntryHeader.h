// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ContestEntry.h"

namespace kestrane {

// A header value that a setting gives.
struct TEdiSetting {
  std::size_t Index;  // in TEdiHeaderValues
  std::string Value;
};

// The settings "KEY=VALUE" ("TName=NAC 144"): KEY a header key as the EDI
// layout names it, without its "=" and in any letter case, other than the
// keys that the QSOs decide (PBand and the claimed-score lines, CQSOs to
// CODXC). A later setting of a key replaces an earlier one. Settings that
// are not so stop with one TAdifToEdiError that names each of them.
std::vector<TEdiSetting> ParseEdiSettings(const std::vector<std::string>& settings);

// What the QSOs of a log say about its header: the first value of each,
// in time order, and the dates of its first and last QSO.
struct TQsoHeaderValues {
  std::string StationCall;  // STATION_CALLSIGN, else OPERATOR
  std::string MyLocator;    // MY_GRIDSQUARE
  std::string ContestId;    // CONTEST_ID
  std::string FirstDate;    // YYYYMMDD
  std::string LastDate;
};

// The header of a log: base, which holds the values of an earlier log
// (empty where it has none), with settings over it; then, for PCall, PWWLo
// and TName where neither gave a value, the QSOs' values, and TDate from
// the QSOs' dates unless a setting gives it (an earlier log's date is last
// year's). PCall and PWWLo are written in capitals, PWWLo as its first six
// characters. PBand and the claimed-score lines are left to the caller.
// Each of PCall, PWWLo, TName and TDate that ends up without a valid value
// adds a problem, "PWWLo (no MY_GRIDSQUARE in the QSOs)", to problems.
void ResolveEdiHeader(TEdiHeaderValues& header, const TEdiHeaderValues& base,
                      const std::vector<TEdiSetting>& settings, const TQsoHeaderValues& qsos,
                      std::vector<std::string>& problems);

// The one error for problems: which keys the header needs, and how to give
// them.
[[noreturn]] void StopForHeader(const std::vector<std::string>& problems);

}  // namespace kestrane
