#include "StationDistances.h"

#include <cmath>
#include <new>
#include <numbers>
#include <type_traits>

namespace kestrane {

namespace {

constexpr int kSquareCount = 18 * 10;

// Below this many km from a half km, a distance put together here might round
// the other way from the formula's. Below kSteepHaversine the two differ by
// at most 1.5e-9 km over every subsquare from several stations.
constexpr double kRoundingMargin = 1e-6;
// Beyond this haversine (about 19,990 km) the arcsine's slope grows without
// bound, and with it what a last bit of the haversine means.
constexpr double kSteepHaversine = 1 - 1e-6;

// The number of the row or column of the indices of a locator's pairs, or -1
// for a locator of 8 characters.
int LineNumber(const std::array<std::uint8_t, 4>& index, int pairs) {
  const int square = index[0] * 10 + index[1];
  if (pairs == 2) return square;
  if (pairs == 3) return kSquareCount + square * 24 + index[2];
  return -1;
}

// asin(x) for x from 0 to 1, to within a unit of the last place, as
// fdlibm's __ieee754_asin has it for most of that range: x + x^3 p(x^2)/q(x^2)
// below a half, and above it from the arcsine of sqrt((1 - x) / 2).
double Asin(double x) {
  const auto ratio = [](double t) {
    const double p =
        t * (1.66666666666666657415e-01 +
             t * (-3.25565818622400915405e-01 +
                  t * (2.01212532134862925881e-01 +
                       t * (-4.00555345006794114027e-02 +
                            t * (7.91534994289814532176e-04 + t * 3.47933107596021167570e-05)))));
    const double q = 1.0 + t * (-2.40339491173441421878e+00 +
                                t * (2.02094576023350569471e+00 +
                                     t * (-6.88283971605453293030e-01 + t * 7.70381505559019352791e-02)));
    return p / q;
  };
  if (x < 0.5) return x + x * ratio(x * x);
  const double z = (1 - x) / 2;
  const double s = std::sqrt(z);
  return std::numbers::pi / 2 - 2 * (s + s * ratio(z));
}

}  // namespace

TStationDistances::TStationDistances(std::span<char> zeroedRoom) {
  static_assert(std::is_trivial_v<THalfAngle> && alignof(THalfAngle) <= 8);
  char* tables = zeroedRoom.size() >= kTablesBytes ? zeroedRoom.data() : nullptr;
  if (tables == nullptr) {
    ownTables_.reset(static_cast<char*>(std::calloc(1, kTablesBytes)));
    if (!ownTables_) throw std::bad_alloc();
    tables = ownTables_.get();
  }
  rows_ = reinterpret_cast<THalfAngle*>(tables);
  columns_ = rows_ + kLineCount;
}

void TStationDistances::SetStation(TGeoPoint station) {
  station_ = station;
  const double halfLatitude = Radians(station.Latitude) / 2;
  const double halfLongitude = Radians(station.Longitude) / 2;
  stationLatitude_ = {std::sin(halfLatitude), std::cos(halfLatitude)};
  stationLongitude_ = {std::sin(halfLongitude), std::cos(halfLongitude)};
  cosStationLatitude_ = std::cos(Radians(station.Latitude));
}

template <typename TDegrees>
const TStationDistances::THalfAngle& TStationDistances::Kept(THalfAngle& line, TDegrees degrees) {
  if (line.Cos == 0) {
    const double half = Radians(degrees()) / 2;
    line = {std::sin(half), std::cos(half)};
  }
  return line;
}

long TStationDistances::WholeKm(const TLocatorSquares& squares) {
  const int row = LineNumber(squares.Latitude, squares.Pairs);
  const int column = LineNumber(squares.Longitude, squares.Pairs);
  if (row < 0 || column < 0) return FormulaKm(squares);

  const THalfAngle& latitude =
      Kept(rows_[static_cast<std::size_t>(row)], [&] { return SquaresLatitude(squares); });
  const THalfAngle& longitude =
      Kept(columns_[static_cast<std::size_t>(column)], [&] { return SquaresLongitude(squares); });
  // sin((a - b) / 2) = sin(a / 2) cos(b / 2) - cos(a / 2) sin(b / 2);
  // cos a = cos^2(a / 2) - sin^2(a / 2).
  const double sinHalfDLat = latitude.Sin * stationLatitude_.Cos - latitude.Cos * stationLatitude_.Sin;
  const double sinHalfDLon =
      longitude.Sin * stationLongitude_.Cos - longitude.Cos * stationLongitude_.Sin;
  const double cosLatitude = (latitude.Cos - latitude.Sin) * (latitude.Cos + latitude.Sin);
  const double h = sinHalfDLat * sinHalfDLat +
                   cosStationLatitude_ * cosLatitude * sinHalfDLon * sinHalfDLon;
  if (h > kSteepHaversine) return FormulaKm(squares);

  const double km = 2 * kEarthRadiusKm * Asin(std::sqrt(h));
  const long whole = static_cast<long>(km);
  const double fraction = km - static_cast<double>(whole);
  if (std::fabs(fraction - 0.5) < kRoundingMargin) return FormulaKm(squares);
  return fraction >= 0.5 ? whole + 1 : whole;
}

long TStationDistances::FormulaKm(const TLocatorSquares& squares) const {
  return RoundedKm(GreatCircleKm(station_, SquaresCentre(squares)));
}

}  // namespace kestrane
