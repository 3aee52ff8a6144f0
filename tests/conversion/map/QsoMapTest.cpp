// SPDX-License-Identifier: MIT
// Where the QSOs of logs go on their map: the centre, the dots and their
// km, the ODX, the QSOs left off and the stations of other logs.

#include "QsoMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "GreatCircleCourse.h"
#include "MapTestLogs.h"

namespace kestrane {
namespace {

// The points a contest log scores for the QSO.
long long CountedKm(std::string_view from, std::string_view to) {
  return ContestPoints(*ContestDistanceKm(from, to));
}

TEST(QsoMapTest, ARealLogsQsosAroundItsStation) {
  const std::vector<TMapLog> logs = {test::ReadMapLog(test::DataFile("iaru-144.edi"))};
  const TQsoMap map = PlanQsoMap(logs);
  ASSERT_EQ(map.CentreLog, 0u);
  EXPECT_EQ(map.CentreLocator, "JO89AB");
  ASSERT_EQ(map.Logs.size(), 1u);
  EXPECT_EQ(map.Logs[0].StationCall, "SM5XYZ");
  EXPECT_EQ(map.Logs[0].ContestName, "IARU Region 1 VHF Contest");
  EXPECT_EQ(map.Logs[0].BandName, "2m");
  EXPECT_EQ(map.Logs[0].QsoCount, 24);
  // SM4ABC's "JP79XY" is none: subsquares end at X.
  EXPECT_EQ(map.Logs[0].WithoutLocator, 1);
  ASSERT_EQ(map.Dots.size(), 23u);
  EXPECT_TRUE(map.OtherStations.empty());
  const TAzimuthalEquidistant view(*LocatorCentre("JO89AB"));
  for (std::size_t k = 0; k < map.Dots.size(); ++k) {
    const TMapDot& dot = map.Dots[k];
    EXPECT_EQ(dot.Log, 0u);
    EXPECT_EQ(dot.Call, logs[0].Qsos[k + 1].Call);
    EXPECT_EQ(dot.Locator, logs[0].Qsos[k + 1].Locator);
    EXPECT_EQ(dot.Km, CountedKm("JO89AB", dot.Locator)) << dot.Call;
    EXPECT_NEAR(PlaneDistanceKm(dot.Place), view.Course(*LocatorCentre(dot.Locator)).Km, 1e-6);
  }
  // The farthest: DL7QY in JO62QM, 746.3 km out.
  ASSERT_TRUE(map.Odx);
  EXPECT_EQ(map.Dots[*map.Odx].Call, "DL7QY");
  EXPECT_EQ(map.Dots[*map.Odx].Km, 747);
  EXPECT_EQ(map.Logs[0].Odx, map.Odx);
  EXPECT_EQ(map.Rings.StepKm, 200);
  EXPECT_EQ(map.Rings.Count, 4);
}

TEST(QsoMapTest, QsosWithoutALocatorAreCountedNotPlaced) {
  const std::vector<TMapLog> logs = {
      test::ReadMapLog(test::DataFile("lenient-xlog.edi"), test::TReading::Lenient)};
  const TQsoMap map = PlanQsoMap(logs);
  EXPECT_EQ(map.Logs[0].QsoCount, 10);
  // DL7QY/P gave "KN33GY", which is none.
  EXPECT_EQ(map.Logs[0].WithoutLocator, 1);
  EXPECT_EQ(map.Dots.size(), 9u);
  for (const TMapDot& dot : map.Dots) EXPECT_NE(dot.Call, "DL7QY/P");
}

TMapLog Log(std::string call, std::string locator, std::vector<TMapQso> qsos) {
  return {std::move(call), std::move(locator), "Test", "2m", std::move(qsos)};
}

TEST(QsoMapTest, CentredOnTheFirstStationWithALocator) {
  const std::vector<TMapLog> logs = {
      Log("NOWHERE", "XX99", {{"DL1AA", "JO62QN"}, {"DL2BB", "JO21"}}),
      Log("DL0ABC", "jo62qm", {{"DL1AA", "JO62QN"}, {"SP6A", "JO81LC"}, {"X", ""}}),
      Log("DL0ABC", "JO62QM", {{"OZ1FF", "JO45VT"}}),
      Log("OK1KPA", "JO70FD", {{"DL1AA", "JO62QN"}, {"DL1AA", "JO62QN"}}),
  };
  const TQsoMap map = PlanQsoMap(logs);
  ASSERT_EQ(map.CentreLog, 1u);
  EXPECT_EQ(map.CentreLocator, "jo62qm");
  EXPECT_FALSE(map.Logs[0].HasStation);
  EXPECT_TRUE(map.Logs[3].HasStation);
  EXPECT_EQ(map.Logs[1].WithoutLocator, 1);
  ASSERT_EQ(map.Dots.size(), 7u);
  // A log without a station of its own is measured from the centre; each
  // other from its own station, though placed around the centre.
  EXPECT_EQ(map.Dots[0].Log, 0u);
  EXPECT_EQ(map.Dots[0].Km, CountedKm("JO62QM", "JO62QN"));
  EXPECT_EQ(map.Dots[5].Log, 3u);
  EXPECT_EQ(map.Dots[5].Km, CountedKm("JO70FD", "JO62QN"));
  EXPECT_EQ(map.Dots[5].Place.North, map.Dots[0].Place.North);
  EXPECT_EQ(map.Dots[5].Place.East, map.Dots[0].Place.East);
  // Only the station that stands elsewhere is marked, with its call.
  ASSERT_EQ(map.OtherStations.size(), 1u);
  EXPECT_EQ(map.OtherStations[0].Call, "OK1KPA");
  EXPECT_EQ(map.OtherStations[0].Log, 3u);
  EXPECT_TRUE(map.Logs[3].StationElsewhere);
  EXPECT_FALSE(map.Logs[2].StationElsewhere);
  EXPECT_NEAR(PlaneDistanceKm(map.OtherStations[0].Place),
              GreatCircleCourse(*LocatorCentre("JO62QM"), *LocatorCentre("JO70FD")).Km, 1e-6);
  // Each log's farthest, the first of equals, and the farthest of all.
  EXPECT_EQ(map.Logs[0].Odx, 1u);
  EXPECT_EQ(map.Logs[3].Odx, 5u);
  EXPECT_EQ(map.Dots[*map.Odx].Call, "DL2BB");
  // The rings reach past the dots and the other station.
  EXPECT_GT(map.Rings.OuterKm(), CountedKm("JO62QM", "JO21"));
}

TEST(QsoMapTest, NoStationLocatorNoMap) {
  const std::vector<TMapLog> logs = {Log("A", "", {{"B", "JO31"}, {"C", "?"}}),
                                     Log("D", "JO6", {{"E", "JO32"}})};
  const TQsoMap map = PlanQsoMap(logs);
  EXPECT_FALSE(map.CentreLog);
  EXPECT_TRUE(map.Dots.empty());
  EXPECT_FALSE(map.Odx);
  EXPECT_EQ(map.Logs[0].QsoCount, 2);
  EXPECT_EQ(map.Logs[0].WithoutLocator, 1);
  EXPECT_TRUE(PlanQsoMap({}).Logs.empty());
}

TEST(QsoMapTest, TextsComeSafe) {
  const std::vector<TMapLog> logs = {
      {"SM5\x01XYZ", "JO89AB", "T\xE4vling", "2m\xFF", {{"OH\xC3\x84Z\x1B", "KP20LF"}}}};
  const TQsoMap map = PlanQsoMap(logs);
  EXPECT_EQ(map.Logs[0].StationCall, "SM5\xEF\xBF\xBDXYZ");
  EXPECT_EQ(map.Logs[0].ContestName, "T\xC3\xA4vling");
  EXPECT_EQ(map.Logs[0].BandName, "2m\xC3\xBF");
  EXPECT_EQ(map.Dots[0].Call, "OH\xC3\x84Z\xEF\xBF\xBD");
}

}  // namespace
}  // namespace kestrane
