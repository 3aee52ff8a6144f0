// SPDX-License-Identifier: MIT
// Courses between locators held against a Python script that works them out
// in another way (independent_course.py): the centres from the locators'
// characters, the distance and bearing from vectors in space.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AzimuthalEquidistant.h"
#include "GreatCircleCourse.h"
#include "OutsideTool.h"

namespace kestrane {
namespace {

std::string RandomLocator(std::mt19937& random, int pairs) {
  std::string locator;
  const auto pick = [&random](char first, int count) {
    return static_cast<char>(first + static_cast<int>(random() % static_cast<unsigned>(count)));
  };
  locator += pick('A', 18), locator += pick('A', 18);
  locator += pick('0', 10), locator += pick('0', 10);
  if (pairs >= 3) locator += pick('a', 24), locator += pick('A', 24);
  if (pairs >= 4) locator += pick('0', 10), locator += pick('0', 10);
  return locator;
}

TEST(CourseReferenceTest, DistancesBearingsAndPlacesAgreeWithAnotherFormula) {
  // Pairs of the test logs' own, neighbours, corners of the grid, pairs
  // across the 180th meridian and the poles, and many at random.
  std::vector<std::pair<std::string, std::string>> pairs = {
      {"JO89AB", "JP79XX"}, {"JO89AB", "KP20LF"}, {"JO62QM", "JO62QN"}, {"JO62QM", "JO62RN"},
      {"JO89AC", "JO89AB"}, {"JO65AB", "KO29HA"}, {"AA00AA", "RR99XX"}, {"RA00", "AA09"},
      {"AR09XX", "RR09AX"}, {"IO91WM", "FN20XR"}, {"JN58TD12", "JN58TD13"}, {"BL11", "QF56"}};
  std::mt19937 random(40);
  for (int k = 0; k < 3000; ++k) pairs.emplace_back(RandomLocator(random, 2 + k % 3), RandomLocator(random, 2 + (k / 3) % 3));
  // Near ones too, where the bearing turns fastest.
  for (int k = 0; k < 500; ++k) {
    const std::string from = RandomLocator(random, 3);
    std::string to = from;
    to[5] = static_cast<char>(to[5] == 'X' ? 'W' : to[5] + 1);
    pairs.emplace_back(from, to);
  }
  std::string input;
  for (const auto& [from, to] : pairs) input += from + " " + to + "\n";
  test::TTempDir dir;
  const test::TToolRun run = test::RunOutsideTool(
      KESTRANE_PYTHON, {std::string(KESTRANE_TESTS) + "/conversion/locator/independent_course.py"}, dir, input);

  std::istringstream lines(run.Out);
  std::size_t count = 0;
  for (const auto& [from, to] : pairs) {
    double km, bearing, east, north;
    ASSERT_TRUE(lines >> km >> bearing >> east >> north) << from << " " << to;
    ++count;
    const TAzimuthalEquidistant map(*LocatorCentre(from));
    const TCourse course = map.Course(*LocatorCentre(to));
    EXPECT_NEAR(course.Km, km, 1e-6) << from << " " << to;
    EXPECT_EQ(ContestPoints(course.Km), static_cast<long long>(std::floor(km)) + 1) << from << " " << to;
    // Every bearing leads to the antipodes; none to the point itself.
    if (km > 1e-6 && km < 20015) {
      EXPECT_NEAR(std::remainder(course.Bearing - bearing, 360), 0, 1e-6) << from << " " << to;
    }
    const TPlaneKm place = map.Project(*LocatorCentre(to));
    if (km < 20015) {
      EXPECT_NEAR(place.East, east, 1e-6) << from << " " << to;
      EXPECT_NEAR(place.North, north, 1e-6) << from << " " << to;
    }
  }
  EXPECT_EQ(count, pairs.size());
}

}  // namespace
}  // namespace kestrane
