#pragma once

// Maidenhead locators ("JO31", "JO31AA", "JO31AA55") and the distance
// between two of them.

#include <optional>
#include <string_view>

namespace kestrane {

// A point on the earth in degrees: north and east positive.
struct TGeoPoint {
  double Latitude = 0;
  double Longitude = 0;
};

// True for a locator of 4, 6 or 8 characters: two field letters A to R, two
// square digits, then optionally two subsquare letters A to X and then
// optionally two extended square digits. Letters in either case.
bool IsLocator(std::string_view locator);

// The centre of the square that locator names, at the locator's own
// precision; nothing when it is not a locator (IsLocator).
std::optional<TGeoPoint> LocatorCentre(std::string_view locator);

// The great-circle distance in km between a and b on a sphere of the earth's
// mean radius, 6371 km.
double GreatCircleKm(TGeoPoint a, TGeoPoint b);

}  // namespace kestrane
