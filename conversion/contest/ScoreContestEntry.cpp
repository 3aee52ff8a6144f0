// SPDX-License-Identifier: MIT
#include "ScoreContestEntry.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <unordered_set>

#include "AsciiText.h"
#include "ContestDistance.h"

namespace kestrane {

namespace {

// A call as dupes are found: blanks around it and letter case aside. Most
// calls are so already, and are their own key; the others are kept in
// owned, whose texts stay where they are.
std::string_view DupeKey(std::string_view call, std::deque<std::string>& owned) {
  const std::string_view trimmed = TrimBlanks(call);
  if (trimmed.size() == call.size() &&
      std::none_of(call.begin(), call.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
    return call;
  return owned.emplace_back(AsciiCapitals(trimmed));
}

void SetHeader(TContestEntry& entry, std::size_t index, std::string value) {
  entry.Header[index] = std::move(value);
}

}  // namespace

void ScoreContestEntry(TContestEntry& entry, std::string_view ownLocator) {
  std::unordered_set<std::string_view> calls;
  calls.reserve(entry.Qsos.size());
  std::deque<std::string> ownedKeys;
  std::unordered_set<std::string_view> squares;
  long long points = 0;
  const TEntryQso* farthest = nullptr;
  const std::optional<TGeoPoint> station = LocatorCentre(ownLocator);
  for (TEntryQso& qso : entry.Qsos) {
    qso.Dupe = !calls.insert(DupeKey(qso.Call, ownedKeys)).second;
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
