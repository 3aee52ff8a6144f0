#include "Maidenhead.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

constexpr double kEarthRadiusKm = 6371.0;

// The index of each byte as a letter, 'A' or 'a' being 0, and as a digit;
// 255 for any other byte. Every QSO's locator is read, and a look-up is the
// cheapest way to both check a character and take its value.
constexpr std::uint8_t kNone = 255;
using TIndexTable = std::array<std::uint8_t, 256>;
constexpr TIndexTable kLetterIndex = [] {
  TIndexTable table;
  table.fill(kNone);
  for (int k = 0; k < 26; ++k) {
    table['A' + k] = static_cast<std::uint8_t>(k);
    table['a' + k] = static_cast<std::uint8_t>(k);
  }
  return table;
}();
constexpr TIndexTable kDigitIndex = [] {
  TIndexTable table;
  table.fill(kNone);
  for (int k = 0; k < 10; ++k) table['0' + k] = static_cast<std::uint8_t>(k);
  return table;
}();

// Each pair of a locator: its characters' indices and their count (fields
// A to R, squares 0 to 9, subsquares A to X, extended squares 0 to 9), and
// the width in degrees of longitude of one step: fields of 20 x 10 degrees,
// divided into 10 x 10 squares, those into 24 x 24 subsquares, those into 10
// x 10 extended squares.
struct TPair {
  const TIndexTable& Index;
  std::uint8_t Steps;
  double Width;
};
constexpr TPair kPairs[] = {{kLetterIndex, 18, 20.0},
                            {kDigitIndex, 10, 2.0},
                            {kLetterIndex, 24, 2.0 / 24},
                            {kDigitIndex, 10, 2.0 / 240}};

}  // namespace

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

bool IsLocator(std::string_view locator) { return LocatorSquares(locator).has_value(); }

std::optional<TLocatorSquares> LocatorSquares(std::string_view locator) {
  const std::size_t size = locator.size();
  if (size != 4 && size != 6 && size != 8) return std::nullopt;
  // The pair's first character is the longitude.
  TLocatorSquares squares;
  squares.Pairs = static_cast<int>(size / 2);
  bool outside = false;
  const auto read = [&](std::size_t pair) {
    const TPair& kind = kPairs[pair];
    const std::uint8_t lon = kind.Index[static_cast<unsigned char>(locator[2 * pair])];
    const std::uint8_t lat = kind.Index[static_cast<unsigned char>(locator[2 * pair + 1])];
    outside |= lon >= kind.Steps || lat >= kind.Steps;
    squares.Longitude[pair] = lon;
    squares.Latitude[pair] = lat;
  };
  read(0);
  read(1);
  if (size >= 6) read(2);
  if (size == 8) read(3);
  if (outside) return std::nullopt;
  return squares;
}

// Each pair divides the square of the pair before it. Latitudes take half
// the longitudes' steps.
double SquaresLatitude(const TLocatorSquares& squares) {
  double south = -90.0;
  double width = 0;
  for (int pair = 0; pair < squares.Pairs; ++pair) {
    width = kPairs[pair].Width;
    south += squares.Latitude[pair] * width / 2;
  }
  return south + width / 4;
}

double SquaresLongitude(const TLocatorSquares& squares) {
  double west = -180.0;
  double width = 0;
  for (int pair = 0; pair < squares.Pairs; ++pair) {
    width = kPairs[pair].Width;
    west += squares.Longitude[pair] * width;
  }
  return west + width / 2;
}

TGeoPoint SquaresCentre(const TLocatorSquares& squares) {
  return TGeoPoint{SquaresLatitude(squares), SquaresLongitude(squares)};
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
