// SPDX-License-Identifier: MIT
#pragma once

// The course from one point of the earth to another along the great circle:
// how far, and which way to turn the beam.

#include <cmath>

#include "Maidenhead.h"

namespace kestrane {

// The sphere on which contest rules measure the distance between the
// centres of two locators, so that a course's km agree with the contest's.
inline constexpr double kContestSphereRadiusKm = 6371.291;

// The whole km a contest counts for a distance: every km begun, so that a
// QSO within one square counts 1.
inline long long ContestWholeKm(double km) { return static_cast<long long>(std::floor(km)) + 1; }

struct TCourse {
  double Km = 0;
  // The initial bearing in degrees clockwise from true north, 0 to under
  // 360; 0 where the two points are one. At the antipodes every bearing
  // leads there, and the one given is any of them.
  double Bearing = 0;
};

// The course from from to to on a sphere of radiusKm.
TCourse GreatCircleCourse(TGeoPoint from, TGeoPoint to,
                          double radiusKm = kContestSphereRadiusKm);

}  // namespace kestrane
