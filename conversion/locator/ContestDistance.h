// SPDX-License-Identifier: MIT
#pragma once

// Distances as the VHF and UHF contests of IARU Region 1 measure and score
// them: from the centre of one locator's square to the centre of the
// other's, along a great circle of a sphere of 6371.291 km, every km begun
// counted. The contest log's points and the QSO map's km are both these.

#include <cmath>
#include <optional>
#include <string_view>

#include "Maidenhead.h"

namespace kestrane {

// The radius of the sphere those contests measure on: 6371.291 km, which
// makes a degree of a great circle 111.2 km.
inline constexpr double kContestEarthRadiusKm = 6371.291;

// The great-circle distance in km between two points on that sphere.
inline double ContestDistanceKm(TGeoPoint from, TGeoPoint to) {
  return GreatCircleKm(from, to, kContestEarthRadiusKm);
}

// The same between the centres of the squares that two locators name, each
// at its own precision; nothing when either is not a locator (IsLocator).
std::optional<double> ContestDistanceKm(std::string_view from, std::string_view to);

// The points of a QSO over km: every km begun, so that a QSO within one
// square scores 1.
inline int ContestPoints(double km) { return static_cast<int>(std::floor(km)) + 1; }

}  // namespace kestrane
