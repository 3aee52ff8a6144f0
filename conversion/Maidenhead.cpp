#include "Maidenhead.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

constexpr double kEarthRadiusKm = 6371.0;

// The index of c among the letters 'A' to last, in either case, or -1.
int LetterIndex(char c, char last) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return c >= 'A' && c <= last ? c - 'A' : -1;
}

int DigitIndex(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// The width in degrees of longitude of one step of each pair: fields of 20 x
// 10 degrees, divided into 10 x 10 squares, those into 24 x 24 subsquares,
// those into 10 x 10 extended squares; and the highest letter of the pair,
// or 0 for digits.
struct TPair {
  char Last;
  double Width;
};
constexpr TPair kPairs[] = {{'R', 20.0}, {0, 2.0}, {'X', 2.0 / 24}, {0, 2.0 / 240}};

}  // namespace

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

bool IsLocator(std::string_view locator) { return LocatorSquares(locator).has_value(); }

std::optional<TLocatorSquares> LocatorSquares(std::string_view locator) {
  const std::size_t size = locator.size();
  if (size != 4 && size != 6 && size != 8) return std::nullopt;
  // The pair's first character is the longitude.
  TLocatorSquares squares;
  squares.Pairs = static_cast<int>(size / 2);
  for (std::size_t pair = 0; pair < size / 2; ++pair) {
    const TPair& kind = kPairs[pair];
    const char lonChar = locator[2 * pair];
    const char latChar = locator[2 * pair + 1];
    const int lon = kind.Last != 0 ? LetterIndex(lonChar, kind.Last) : DigitIndex(lonChar);
    const int lat = kind.Last != 0 ? LetterIndex(latChar, kind.Last) : DigitIndex(latChar);
    if (lon < 0 || lat < 0) return std::nullopt;
    squares.Longitude[pair] = static_cast<std::uint8_t>(lon);
    squares.Latitude[pair] = static_cast<std::uint8_t>(lat);
  }
  return squares;
}

TGeoPoint SquaresCentre(const TLocatorSquares& squares) {
  // Each pair divides the square of the pair before it.
  double west = -180.0;
  double south = -90.0;
  double width = 0;
  for (int pair = 0; pair < squares.Pairs; ++pair) {
    width = kPairs[pair].Width;
    west += squares.Longitude[pair] * width;
    south += squares.Latitude[pair] * width / 2;
  }
  return TGeoPoint{south + width / 4, west + width / 2};
}

std::optional<TGeoPoint> LocatorCentre(std::string_view locator) {
  const std::optional<TLocatorSquares> squares = LocatorSquares(locator);
  if (!squares) return std::nullopt;
  return SquaresCentre(*squares);
}

double GreatCircleKm(TGeoPoint a, TGeoPoint b) {
  // The haversine form stays accurate for short distances.
  const double dLat = Radians(b.Latitude - a.Latitude);
  const double dLon = Radians(b.Longitude - a.Longitude);
  return HaversineKm(std::sin(dLat / 2), std::cos(Radians(a.Latitude)),
                     std::cos(Radians(b.Latitude)), std::sin(dLon / 2));
}

double HaversineKm(double sinHalfDLat, double cosLatA, double cosLatB, double sinHalfDLon) {
  const double h = sinHalfDLat * sinHalfDLat + cosLatA * cosLatB * sinHalfDLon * sinHalfDLon;
  return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace kestrane
