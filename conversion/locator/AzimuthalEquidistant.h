// SPDX-License-Identifier: MIT
#pragma once

// The azimuthal equidistant projection: the earth drawn around one point,
// every other point at its bearing and its great-circle distance from it.
// Seen from a station, each QSO lies where the beam pointed and as far out
// as it reached.

#include "GreatCircleCourse.h"
#include "Maidenhead.h"

namespace kestrane {

// A point of the projection's plane in km from its centre.
struct TPlaneKm {
  double East = 0;
  double North = 0;
};

class TAzimuthalEquidistant {
 public:
  explicit TAzimuthalEquidistant(TGeoPoint centre, double radiusKm = kContestEarthRadiusKm)
      : centre_(centre), radiusKm_(radiusKm) {}

  TGeoPoint Centre() const { return centre_; }
  // The course from the centre to point.
  TCourse Course(TGeoPoint point) const { return GreatCircleCourse(centre_, point, radiusKm_); }
  // Where point lies on the plane: its course's km along its bearing.
  TPlaneKm Project(TGeoPoint point) const;

 private:
  TGeoPoint centre_;
  double radiusKm_;
};

// The distance of a point of the plane from the centre, in km.
double PlaneDistanceKm(TPlaneKm point);

}  // namespace kestrane
