// SPDX-License-Identifier: MIT
// Courses along great circles and the azimuthal equidistant map, against
// what follows from the sphere itself: quarter and eighth circles, the
// equator and the meridians, and the symmetry of every course.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "AzimuthalEquidistant.h"
#include "GreatCircleCourse.h"

namespace kestrane {
namespace {

constexpr double kQuarterKm = kContestEarthRadiusKm * std::numbers::pi / 2;

TEST(GreatCircleCourseTest, CoursesWhoseAnglesTheSphereGives) {
  struct TCase {
    TGeoPoint From, To;
    double Km, Bearing;
  } const cases[] = {
      {{0, 0}, {0, 90}, kQuarterKm, 90},
      {{0, 0}, {0, -90}, kQuarterKm, 270},
      {{0, 0}, {45, 0}, kQuarterKm / 2, 0},
      {{0, 10}, {-30, 10}, kQuarterKm / 3, 180},
      {{0, 0}, {90, 0}, kQuarterKm, 0},
      {{-90, 0}, {0, 25}, kQuarterKm, 25},  // from the south pole every way is north
      {{60, 15}, {30, -165}, kQuarterKm, 0},  // over the north pole
      {{0, 179.5}, {0, -179.5}, kQuarterKm / 90, 90},  // across the 180th meridian
      {{0, -179.5}, {0, 179.5}, kQuarterKm / 90, 270},
      {{51.5, 7}, {51.5, 7}, 0, 0},
      // On the equator, a point a quarter away along the great circle whose
      // bearing is 45 lies at 45 degrees of latitude and longitude.
      {{0, 0}, {45, 90}, kQuarterKm, 45},
      {{45, 90}, {0, 0}, kQuarterKm, 270},
  };
  for (const TCase& c : cases) {
    const TCourse course = GreatCircleCourse(c.From, c.To);
    EXPECT_NEAR(course.Km, c.Km, 1e-6) << c.From.Latitude << "," << c.From.Longitude;
    EXPECT_NEAR(std::remainder(course.Bearing - c.Bearing, 360), 0, 1e-9)
        << c.From.Latitude << "," << c.From.Longitude;
  }
  EXPECT_NEAR(GreatCircleCourse({0, 0}, {0, 90}, 1000).Km, 1000 * std::numbers::pi / 2, 1e-9);
}

TEST(GreatCircleCourseTest, BearingsStayWithinACircleAndDistancesAreMutual) {
  std::mt19937 random(40);
  std::uniform_real_distribution<double> latitude(-89.9, 89.9), longitude(-180, 180);
  for (int k = 0; k < 5000; ++k) {
    const TGeoPoint a{latitude(random), longitude(random)}, b{latitude(random), longitude(random)};
    const TCourse there = GreatCircleCourse(a, b), back = GreatCircleCourse(b, a);
    EXPECT_NEAR(there.Km, back.Km, 1e-7);
    EXPECT_GE(there.Bearing, 0);
    EXPECT_LT(there.Bearing, 360);
    EXPECT_LE(there.Km, kQuarterKm * 2 + 1e-6);
  }
  // A bearing a hair west of north is not 360.
  EXPECT_LT(GreatCircleCourse({10, 0}, {20, -1e-13}).Bearing, 360);
}

TEST(AzimuthalEquidistantTest, EachPointAtItsBearingAndDistance) {
  const TAzimuthalEquidistant map({59.1, 17.3});
  EXPECT_EQ(map.Project({59.1, 17.3}).East, 0);
  EXPECT_EQ(map.Project({59.1, 17.3}).North, 0);
  // Due north along the meridian, and due south to the equator.
  EXPECT_NEAR(map.Project({60.1, 17.3}).North, kQuarterKm / 90, 1e-6);
  EXPECT_NEAR(map.Project({60.1, 17.3}).East, 0, 1e-9);
  EXPECT_NEAR(map.Project({0, 17.3}).North, -kQuarterKm * 59.1 / 90, 1e-6);
  std::mt19937 random(4);
  std::uniform_real_distribution<double> latitude(-89, 89), longitude(-180, 180);
  for (int k = 0; k < 2000; ++k) {
    const TGeoPoint point{latitude(random), longitude(random)};
    const TCourse course = map.Course(point);
    const TPlaneKm place = map.Project(point);
    EXPECT_NEAR(PlaneDistanceKm(place), course.Km, 1e-6);
    double bearing = std::atan2(place.East, place.North) * 180 / std::numbers::pi;
    if (bearing < 0) bearing += 360;
    EXPECT_NEAR(std::remainder(bearing - course.Bearing, 360), 0, 1e-9);
  }
}

}  // namespace
}  // namespace kestrane
