// SPDX-License-Identifier: MIT
// Distances as Region 1 contests score them, held against figures worked
// out apart from our geometry: with Vincenty's arctangent form of the
// great-circle angle, from locator centres taken from the letters, in a
// few lines of Python, and two by hand. The QSO map's courses measure the
// same km.

#include "ContestDistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "GreatCircleCourse.h"

namespace kestrane {
namespace {

struct TDistanceCase {
  const char* From;
  const char* To;
  double Km;   // to a millionth
  int Points;  // the whole km plus 1
};

constexpr TDistanceCase kCases[] = {
    // By hand: one locator to itself is 0 km; a degree of latitude along
    // one column is 6371.291 km x pi / 180 = 111.200006 km.
    {"JO89AB", "JO89AB", 0.000000, 1},
    {"JO00AA", "JO01AA", 111.200006, 112},
    // Neighbouring subsquares: 2.5' of latitude, and 5' of longitude at 59 N.
    {"JO89AB", "JO89AC", 4.633334, 5},
    {"JO89AB", "JO89BB", 4.764019, 5},
    {"JN58TD", "JN58TE", 4.633334, 5},
    {"JO89AB", "KP20LF", 517.141342, 518},
    {"JO89AB", "JP79XX", 1213.939657, 1214},
    {"JO89AB", "JO59CD", 333.099334, 334},
    {"JO89AB", "JO65AB", 506.090282, 507},
    {"JO89AB", "KO29HA", 490.675618, 491},
    {"JO89AB", "JO62QM", 746.138345, 747},
    {"IO91WM", "JN18EU", 345.805740, 346},
    {"JO31AA", "JO89AB", 1095.521583, 1096},
    {"KP03BC", "JO99BC", 457.541907, 458},
    {"IO64AA", "KN05XX", 2296.016052, 2297},
    // Across the date line and to the far side of the earth.
    {"AA00AA", "RR99XX", 20011.367667, 20012},
    {"JJ00AA", "AJ00AA", 20011.367666, 20012},
    {"RA00AA", "AR99XX", 20011.645939, 20012},
    // Locators of 4 characters, at their own precision, and in lower case.
    {"JO89", "KP20", 458.171637, 459},
    {"jo89ab", "kp20lf", 517.141342, 518},
};

TEST(ContestDistanceTest, KmAndPointsAsWorkedOutApart) {
  for (const TDistanceCase& c : kCases) {
    const std::optional<double> km = ContestDistanceKm(c.From, c.To);
    ASSERT_TRUE(km) << c.From << " " << c.To;
    EXPECT_NEAR(*km, c.Km, 2e-6) << c.From << " " << c.To;
    EXPECT_EQ(ContestPoints(*km), c.Points) << c.From << " " << c.To;
    EXPECT_NEAR(*ContestDistanceKm(c.To, c.From), *km, 1e-9) << c.From << " " << c.To;
  }
}

TEST(ContestDistanceTest, EveryKmBegunCounts) {
  struct TCase {
    double Km;
    int Points;
  } const cases[] = {{0, 1},          {0.999, 1},       {1, 2},           {517.14, 518},
                     {1218.0, 1219}, {20015.9, 20016}, {111.999999, 112}, {112.0, 113}};
  for (const TCase& c : cases) EXPECT_EQ(ContestPoints(c.Km), c.Points) << c.Km;
}

// The map's course to a QSO is the contest log's distance to the last bit,
// so that a dot's km are the QSO's points even where a distance lies within
// a rounding error of a whole km.
TEST(ContestDistanceTest, TheCourseOfTheMapMeasuresTheSameKm) {
  std::mt19937 random(37);
  const auto locator = [&random] {
    std::string text;
    text += static_cast<char>('A' + random() % 18), text += static_cast<char>('A' + random() % 18);
    text += static_cast<char>('0' + random() % 10), text += static_cast<char>('0' + random() % 10);
    text += static_cast<char>('A' + random() % 24), text += static_cast<char>('A' + random() % 24);
    return text;
  };
  for (int k = 0; k < 20000; ++k) {
    const std::string from = locator(), to = k % 2 ? locator() : from.substr(0, 4) + "MM";
    const TCourse course = GreatCircleCourse(*LocatorCentre(from), *LocatorCentre(to));
    ASSERT_EQ(course.Km, *ContestDistanceKm(from, to)) << from << " " << to;
  }
  for (const TDistanceCase& c : kCases)
    EXPECT_EQ(ContestPoints(GreatCircleCourse(*LocatorCentre(c.From), *LocatorCentre(c.To)).Km),
              c.Points)
        << c.From << " " << c.To;
}

TEST(ContestDistanceTest, NoDistanceWithoutTwoLocators) {
  for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
           {"JO89AB", ""}, {"", "JO89AB"}, {"JO89AB", "KN2"}, {"JO89AY", "JO89AB"},
           {"JO89AB", "JO89AB1"}})
    EXPECT_FALSE(ContestDistanceKm(from, to)) << from << " " << to;
}

}  // namespace
}  // namespace kestrane
