// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EdiHeaderLayout.h"

namespace kestrane {

// One QSO line of an EDI log, its texts as they are written.
struct TEntryQso {
  std::string Date;  // YYMMDD
  std::string Time;  // HHMM
  std::string Call;
  int Mode = 0;  // the EDI mode code, 0 to 9
  std::string SentRst;
  std::string SentNr;  // at least 3 digits, or empty
  std::string RcvdRst;
  std::string RcvdNr;  // at least 3 digits, or empty
  std::string Exchange;
  std::string Locator;
  int Points = 0;
  bool NewSquare = false;  // the first QSO in its large square: NEWWWL "N"
  bool Dupe = false;       // its call was worked before on the band: DUPE "D"
};

// The values of header lines 2 to 37, in the order of kEdiHeaderKeys.
using TEdiHeaderValues = std::array<std::string, kEdiHeaderKeys.size()>;

// The index in TEdiHeaderValues of a key such as "PCall", given with or
// without its "=" and in any letter case; nothing for no header key.
std::optional<std::size_t> EdiHeaderIndex(std::string_view key);

// The index of a key as kEdiHeaderKeys has it ("PCall="), at compile time.
consteval std::size_t HeaderIndex(std::string_view key) {
  for (std::size_t k = 0; k < kEdiHeaderKeys.size(); ++k)
    if (kEdiHeaderKeys[k] == key) return k;
  throw "no EDI header key";
}

// The values a contest log cannot do without, and the band.
inline constexpr std::size_t kContestNameKey = HeaderIndex("TName=");
inline constexpr std::size_t kContestDateKey = HeaderIndex("TDate=");
inline constexpr std::size_t kStationCallKey = HeaderIndex("PCall=");
inline constexpr std::size_t kStationLocatorKey = HeaderIndex("PWWLo=");
inline constexpr std::size_t kBandKey = HeaderIndex("PBand=");

// A contest log of one band, as an EDI file holds it.
struct TContestEntry {
  std::string Band;  // the ADIF name of its band, "2m"
  TEdiHeaderValues Header;
  std::vector<std::string> Remarks;
  std::vector<TEntryQso> Qsos;  // in time order
};

}  // namespace kestrane
