// SPDX-License-Identifier: MIT
#include "AzimuthalEquidistant.h"

#include <cmath>

namespace kestrane {

// Turns a course into plane coordinates; bearings run clockwise from north, so sine gives East:
// 100 km at 90 degrees is East 100.
TPlaneKm TAzimuthalEquidistant::Project(TGeoPoint point) const {
  const TCourse course = Course(point);
  const double bearing = Radians(course.Bearing);
  return {course.Km * std::sin(bearing), course.Km * std::cos(bearing)};
}

double PlaneDistanceKm(TPlaneKm point) { return std::hypot(point.East, point.North); }

}  // namespace kestrane
