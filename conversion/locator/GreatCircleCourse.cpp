// SPDX-License-Identifier: MIT
#include "GreatCircleCourse.h"

#include <algorithm>
#include <numbers>

namespace kestrane {

TCourse GreatCircleCourse(TGeoPoint from, TGeoPoint to, double radiusKm) {
  // The distance in the haversine form, which stays exact for the few km of
  // neighbouring squares; the bearing from the tangent of its angle.
  const double fromLatitude = Radians(from.Latitude), toLatitude = Radians(to.Latitude);
  const double dLat = toLatitude - fromLatitude;
  const double dLon = Radians(to.Longitude - from.Longitude);
  const double sinHalfDLat = std::sin(dLat / 2), sinHalfDLon = std::sin(dLon / 2);
  const double h = sinHalfDLat * sinHalfDLat +
                   std::cos(fromLatitude) * std::cos(toLatitude) * sinHalfDLon * sinHalfDLon;
  TCourse course;
  course.Km = 2 * radiusKm * std::asin(std::min(1.0, std::sqrt(h)));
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
