// SPDX-License-Identifier: MIT
#include "GreatCircleCourse.h"

#include <cmath>
#include <numbers>

namespace kestrane {

TCourse GreatCircleCourse(TGeoPoint from, TGeoPoint to, double radiusKm) {
  // The distance as every other distance of ours, so that a course's km
  // are a contest's; the bearing from the tangent of its angle.
  const double fromLatitude = Radians(from.Latitude), toLatitude = Radians(to.Latitude);
  const double dLon = Radians(to.Longitude - from.Longitude);
  TCourse course;
  course.Km = GreatCircleKm(from, to, radiusKm);
  const double east = std::sin(dLon) * std::cos(toLatitude);
  const double north = std::cos(fromLatitude) * std::sin(toLatitude) -
                       std::sin(fromLatitude) * std::cos(toLatitude) * std::cos(dLon);
  if (east == 0 && north == 0) return course;
  double degrees = std::atan2(east, north) * 180 / std::numbers::pi;
  if (degrees < 0) degrees += 360;
  // A bearing a hair west of north rounds to 360 itself.
  course.Bearing = degrees >= 360 ? 0 : degrees;
  return course;
}

}  // namespace kestrane
