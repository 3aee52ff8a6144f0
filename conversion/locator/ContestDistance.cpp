// SPDX-License-Identifier: MIT
#include "ContestDistance.h"

namespace kestrane {

// Resolves both locators to centres, then hands them to the overload for points; if either fails,
// no distance is computed.
std::optional<double> ContestDistanceKm(std::string_view from, std::string_view to) {
  const std::optional<TGeoPoint> a = LocatorCentre(from);
  const std::optional<TGeoPoint> b = LocatorCentre(to);
  if (!a || !b) return std::nullopt;
  return ContestDistanceKm(*a, *b);
}

}  // namespace kestrane
