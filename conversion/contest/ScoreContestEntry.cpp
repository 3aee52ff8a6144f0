// SPDX-License-Identifier: MIT
#include "ScoreContestEntry.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// Texts seen so far, at most a given number of them, in a table of open
// addressing: nothing is allocated per text, as a set of nodes would.
class TSeenTexts {
 public:
  explicit TSeenTexts(std::size_t most) : slots_(std::bit_ceil(2 * most + 2)) {}

  // Whether text, which outlives the table, is seen for the first time.
  bool Insert(std::string_view text) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = std::hash<std::string_view>()(text) & mask;; at = (at + 1) & mask) {
      // A text seen has a place in memory; a free slot has none.
      if (slots_[at].data() == nullptr) {
        slots_[at] = text;
        ++size_;
        return true;
      }
      if (slots_[at] == text) return false;
    }
  }
  std::size_t Size() const { return size_; }

 private:
  std::vector<std::string_view> slots_;
  std::size_t size_ = 0;
};

void SetHeader(TContestEntry& entry, std::size_t index, std::string value) {
  entry.Header[index] = std::move(value);
}

}  // namespace

void ScoreContestEntry(TContestEntry& entry, std::string_view ownLocator) {
  TSeenTexts calls(entry.Qsos.size());
  std::deque<std::string> ownedKeys;
  TSeenTexts squares(entry.Qsos.size());
  long long points = 0;
  const TEntryQso* farthest = nullptr;
  const std::optional<TGeoPoint> station = LocatorCentre(ownLocator);
  for (TEntryQso& qso : entry.Qsos) {
    qso.Dupe = !calls.Insert(DupeKey(qso.Call, ownedKeys));
    qso.NewSquare = false;
    qso.Points = 0;
    if (qso.Dupe || !station) continue;
    const std::optional<TGeoPoint> worked = LocatorCentre(qso.Locator);
    if (!worked) continue;
    qso.Points = ContestPoints(ContestDistanceKm(*station, *worked));
    points += qso.Points;
    qso.NewSquare = squares.Insert(std::string_view(qso.Locator).substr(0, 4));
    if (!farthest || qso.Points > farthest->Points) farthest = &qso;
  }

  const std::string sum = std::to_string(points);
  SetHeader(entry, HeaderIndex("CQSOs="), std::to_string(entry.Qsos.size()) + ";1");
  SetHeader(entry, HeaderIndex("CQSOP="), sum);
  SetHeader(entry, HeaderIndex("CWWLs="), std::to_string(squares.Size()) + ";0;1");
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
