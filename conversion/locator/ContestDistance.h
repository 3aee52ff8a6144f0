// SPDX-License-Identifier: MIT
#pragma once

// Distances as the VHF and UHF contests of IARU Region 1 measure them.

#include <optional>
#include <string_view>

namespace kestrane {

// The radius of the sphere those contests measure on: 6371.291 km, which
// makes a degree of a great circle 111.2 km.
inline constexpr double kContestEarthRadiusKm = 6371.291;

// The great-circle distance in km between the centres of the squares that
// two locators name, each at its own precision, on that sphere; nothing
// when either is not a locator (IsLocator).
std::optional<double> ContestDistanceKm(std::string_view from, std::string_view to);

}  // namespace kestrane
