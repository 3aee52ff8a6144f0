// SPDX-License-Identifier: MIT
#pragma once

// The course from one point of the earth to another along the great circle:
// how far, and which way to turn the beam.

#include "ContestDistance.h"
#include "Maidenhead.h"

namespace kestrane {

struct TCourse {
  double Km = 0;
  // The initial bearing in degrees clockwise from true north, 0 to under
  // 360; 0 where the two points are one. At the antipodes every bearing
  // leads there, and the one given is any of them.
  double Bearing = 0;
};

// The course from from to to on a sphere of radiusKm, by default the one
// contests measure on: its km are then ContestDistanceKm's, to the last bit.
TCourse GreatCircleCourse(TGeoPoint from, TGeoPoint to, double radiusKm = kContestEarthRadiusKm);

}  // namespace kestrane
