// SPDX-License-Identifier: MIT
// Points, dupes, new large squares and the claimed score of a contest log.
// The points are those of the distances worked out apart from our geometry
// (ContestDistanceTest.cpp), from JO89AB.

#include "ScoreContestEntry.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEntryQso Qso(const char* call, const char* locator) {
  TEntryQso qso;
  qso.Date = "240506";
  qso.Time = "1415";
  qso.Call = call;
  qso.Locator = locator;
  // What scoring sets, set otherwise first.
  qso.Points = 99;
  qso.Dupe = true;
  qso.NewSquare = true;
  return qso;
}

std::string Header(const TContestEntry& entry, std::string_view key) {
  return entry.Header[*EdiHeaderIndex(key)];
}

TEST(ScoreContestEntryTest, PointsFlagsAndClaimedScore) {
  TContestEntry entry;
  struct TCase {
    const char* Call;
    const char* Locator;
    int Points;
    bool NewSquare;
    bool Dupe;
  };
  const std::vector<TCase> cases = {
      {"OH2ZZ", "KP20LF", 518, true, false},
      {"LA9QQ", "JO59CD", 334, true, false},
      {"SM5AAA", "JO89AB", 1, true, false},      // the station's own square
      {"SM5BBB", "JO89AC", 5, false, false},     // JO89 again
      {"oh2zz ", "KP20LF", 0, false, true},      // a dupe, whatever its case and blanks
      {"OH2ZZ/P", "KP20LE", 517, false, false},  // another call: no dupe
      {"SM4XYZ", "", 0, false, false},
      {"SM6ABC", "JO5", 0, false, false},
      {"SM3CCC", "JO99", 175, true, false},      // 4 characters: the square's centre
      {"ES5XX", "KO29HA", 491, true, false},
      {"OZ1XYZ", "JO65AB", 507, true, false},
      {"DL7QY", "JO62QM", 747, true, false},
      {"SM4XYZ", "JO99BC", 0, false, true},      // a dupe of a QSO that scored 0
      {"YL2XY", "JO89AB", 1, false, false},
  };
  for (const TCase& c : cases) entry.Qsos.push_back(Qso(c.Call, c.Locator));
  ScoreContestEntry(entry, "JO89AB");

  for (std::size_t k = 0; k < cases.size(); ++k) {
    const TEntryQso& qso = entry.Qsos[k];
    EXPECT_EQ(qso.Points, cases[k].Points) << cases[k].Call;
    EXPECT_EQ(qso.NewSquare, cases[k].NewSquare) << cases[k].Call;
    EXPECT_EQ(qso.Dupe, cases[k].Dupe) << cases[k].Call;
  }
  EXPECT_EQ(Header(entry, "CQSOs"), "14;1");
  // 518 + 334 + 1 + 5 + 517 + 175 + 491 + 507 + 747 + 1.
  EXPECT_EQ(Header(entry, "CQSOP"), "3296");
  EXPECT_EQ(Header(entry, "CToSc"), "3296");
  // KP20, JO59, JO89, JO99, KO29, JO65, JO62.
  EXPECT_EQ(Header(entry, "CWWLs"), "7;0;1");
  EXPECT_EQ(Header(entry, "CWWLB"), "0");
  EXPECT_EQ(Header(entry, "CExcs"), "0;0;1");
  EXPECT_EQ(Header(entry, "CExcB"), "0");
  EXPECT_EQ(Header(entry, "CDXCs"), "0;0;1");
  EXPECT_EQ(Header(entry, "CDXCB"), "0");
  EXPECT_EQ(Header(entry, "CODXC"), "DL7QY;JO62QM;747");
}

TEST(ScoreContestEntryTest, TheFirstFarthestIsTheOdxAndNoneScoresNone) {
  TContestEntry entry;
  entry.Qsos = {Qso("LA9QQ", "JO59CD"), Qso("LA1AB", "JO59CD"), Qso("SM5AAA", "JO89AB")};
  ScoreContestEntry(entry, "JO89AB");
  EXPECT_EQ(Header(entry, "CODXC"), "LA9QQ;JO59CD;334");
  EXPECT_EQ(Header(entry, "CWWLs"), "2;0;1");

  entry.Qsos = {Qso("SM4XYZ", ""), Qso("SM4XYZ", "JO89AB")};
  ScoreContestEntry(entry, "JO89AB");
  EXPECT_EQ(Header(entry, "CQSOs"), "2;1");
  EXPECT_EQ(Header(entry, "CQSOP"), "0");
  EXPECT_EQ(Header(entry, "CWWLs"), "0;0;1");
  EXPECT_EQ(Header(entry, "CODXC"), "");
}

}  // namespace
}  // namespace kestrane
