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
  std::unordered_set<std::string> squares;
  long long points = 0;
  const TEntryQso* farthest = nullptr;
  for (TEntryQso& qso : entry.Qsos) {
    qso.Dupe = !calls.insert(DupeKey(qso.Call)).second;
    qso.NewSquare = false;
    qso.Points = 0;
    if (qso.Dupe) continue;
    const std::optional<double> km = ContestDistanceKm(ownLocator, qso.Locator);
    if (!km) continue;
    qso.Points = ContestPoints(*km);
    points += qso.Points;
    qso.NewSquare = squares.insert(qso.Locator.substr(0, 4)).second;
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
