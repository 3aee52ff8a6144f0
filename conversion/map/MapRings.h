// SPDX-License-Identifier: MIT
#pragma once

// The rings of a map at round distances from its centre.

namespace kestrane {

struct TMapRings {
  double StepKm = 0;  // 10, 20, 50, 100, 200, 500, 1000, ... km
  int Count = 0;      // 1 to kMostMapRings
  double OuterKm() const { return StepKm * Count; }
};

inline constexpr int kMostMapRings = 5;

// The rings for a map whose farthest point lies farthestKm from the centre:
// the least step of 1, 2 or 5 times a power of ten km, at least 10 km,
// with which at most kMostMapRings rings reach beyond that point, so that
// it lies inside the outermost ring.
TMapRings MapRings(double farthestKm);

}  // namespace kestrane
