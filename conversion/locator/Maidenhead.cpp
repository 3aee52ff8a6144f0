// SPDX-License-Identifier: MIT
#include "Maidenhead.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace kestrane {

namespace {

// The width in degrees of longitude of one step of each pair: fields of 20 x
// 10 degrees, divided into 10 x 10 squares, those into 24 x 24 subsquares,
// those into 10 x 10 extended squares.
constexpr double kPairWidths[] = {20.0, 2.0, 2.0 / 24, 2.0 / 240};

}  // namespace

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

bool IsLocator(std::string_view locator) { return LocatorSquares(locator).has_value(); }

std::optional<TLocatorSquares> LocatorSquares(std::string_view locator) {
  TLocatorSquares squares;
  if (!LocatorSquares(locator, squares)) return std::nullopt;
  return squares;
}

bool LocatorSquares(std::string_view locator, TLocatorSquares& squares) {
  const std::size_t size = locator.size();
  if (size != 4 && size != 6 && size != 8) return false;
  // The pair's first character is the longitude. The indexes are put
  // together in registers: bytes stored one by one and loaded as a word
  // stall the processor.
  const auto index = [&](const TIndexTable& table, std::size_t at, int byte) {
    return std::uint32_t{table[static_cast<unsigned char>(locator[at])]} << 8 * byte;
  };
  std::uint32_t lon = index(kFieldIndex, 0, 0) | index(kDigitIndex, 2, 1);
  std::uint32_t lat = index(kFieldIndex, 1, 0) | index(kDigitIndex, 3, 1);
  if (size >= 6) {
    lon |= index(kSubsquareIndex, 4, 2);
    lat |= index(kSubsquareIndex, 5, 2);
  }
  if (size == 8) {
    lon |= index(kDigitIndex, 6, 3);
    lat |= index(kDigitIndex, 7, 3);
  }
  if (((lon | lat) & 0x80808080) != 0) return false;
  const auto bytes = [](std::uint32_t word) {
    return std::array<std::uint8_t, 4>{
        static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
        static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
  };
  squares.Pairs = static_cast<int>(size / 2);
  squares.Longitude = bytes(lon);
  squares.Latitude = bytes(lat);
  return true;
}

bool LocatorSquares(const TFixedText<6>& locator, TLocatorSquares& squares) {
  std::uint64_t index;
  if (!LocatorIndices(locator, index)) return false;
  const std::uint64_t lon = (index & 0xFF) | (index >> 8 & 0xFF00) | (index >> 16 & 0xFF0000);
  const std::uint64_t lat = (index >> 8 & 0xFF) | (index >> 16 & 0xFF00) | (index >> 24 & 0xFF0000);
  squares.Pairs = static_cast<int>(locator.Size() / 2);
  squares.Longitude = {static_cast<std::uint8_t>(lon), static_cast<std::uint8_t>(lon >> 8),
                       static_cast<std::uint8_t>(lon >> 16), 0};
  squares.Latitude = {static_cast<std::uint8_t>(lat), static_cast<std::uint8_t>(lat >> 8),
                      static_cast<std::uint8_t>(lat >> 16), 0};
  return true;
}

// Each pair divides the square of the pair before it. Latitudes take half
// the longitudes' steps.
double SquaresLatitude(const TLocatorSquares& squares) {
  double south = -90.0;
  double width = 0;
  for (int pair = 0; pair < squares.Pairs; ++pair) {
    width = kPairWidths[pair];
    south += squares.Latitude[pair] * width / 2;
  }
  return south + width / 4;
}

double SquaresLongitude(const TLocatorSquares& squares) {
  double west = -180.0;
  double width = 0;
  for (int pair = 0; pair < squares.Pairs; ++pair) {
    width = kPairWidths[pair];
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

double GreatCircleKm(TGeoPoint a, TGeoPoint b, double radiusKm) {
  // The haversine form stays accurate for short distances.
  const double dLat = Radians(b.Latitude - a.Latitude);
  const double dLon = Radians(b.Longitude - a.Longitude);
  const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(Radians(a.Latitude)) * std::cos(Radians(b.Latitude)) *
                       std::sin(dLon / 2) * std::sin(dLon / 2);
  return 2 * radiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace kestrane
