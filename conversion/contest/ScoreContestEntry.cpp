// SPDX-License-Identifier: MIT
#include "ScoreContestEntry.h"

#include <optional>
#include <string>
#include <unordered_set>

#include "AsciiText.h"
#include "ContestDistance.h"

namespace kestrane {

namespace {

std::string DupeKey(std::string_view call) { return AsciiCapitals(TrimBlanks(call)); }

void SetHeader(TContestEntry& entry, std::size_t index, std::string value) {
  entry.Header[index] = std::move(value);
}

}  // namespace

void ScoreContestEntry(TContestEntry& entry, std::string_view ownLocator) {
  std::unordered_set<std::string> calls;
  calls.reserve(entry.Qsos.size());
  std::unordered_set<std::string_view> squares;
  long long points = 0;
  const TEntryQso* farthest = nullptr;
  const std::optional<TGeoPoint> station = LocatorCentre(ownLocator);
  for (TEntryQso& qso : entry.Qsos) {
    qso.Dupe = !calls.insert(DupeKey(qso.Call)).second;
    qso.NewSquare = false;
    qso.Points = 0;
    if (qso.Dupe || !station) continue;
    const std::optional<TGeoPoint> worked = LocatorCentre(qso.Locator);
    if (!worked) continue;
    qso.Points = ContestPoints(ContestDistanceKm(*station, *worked));
    points += qso.Points;
    qso.NewSquare = squares.insert(std::string_view(qso.Locator).substr(0, 4)).second;
    if (!farthest || qso.Points > farthest->Points) farthest = &qso;
  }

  const std::string sum = std::to_string(points);
  SetHeader(entry, HeaderIndex("CQSOs="), std::to_string(entry.Qsos.size()) + ";1");
  SetHeader(entry, HeaderIndex("CQSOP="), sum);
  SetHeader(entry, HeaderIndex("CWWLs="), std::to_string(squares.size()) + ";0;1");
  SetHeader(entry, HeaderIndex("CWWLB="), "0");
  SetHeader(entry, HeaderIndex("CExcs="), "0;0;1");
  SetHeader(entry, HeaderIndex("CExcB="), "0");
  SetHeader(entry, HeaderIndex("CDXCs="), "0;0;1");
  SetHeader(entry, HeaderIndex("CDXCB="), "0");
  SetHeader(entry, HeaderIndex("CToSc="), sum);
  SetHeader(entry, HeaderIndex("CODXC="),
            farthest
                ? farthest->Call + ";" + farthest->Locator + ";" + std::to_string(farthest->Points)
                : std::string());
}

}  // namespace kestrane
