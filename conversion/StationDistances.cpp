#include "StationDistances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <span>
#include <type_traits>

#include "HaversineKm.h"

namespace kestrane {

namespace {

constexpr int kSquareCount = 18 * 10;

// A haversine that is no distance's: the formula is to give the distance.
constexpr double kFormula = 2;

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

// Inline: it is called for every QSO.
[[gnu::always_inline]] inline double TStationDistances::Haversine(const TFixedText<6>& locator) {
  // The lines straight from the characters' indices: the squares are put
  // together only for a line not worked out yet.
  std::uint64_t index;
  if (!LocatorIndices(locator, index)) return kFormula;
  // The indices of the latitude's characters stand in the odd bytes, those
  // of the longitude's in the even ones: a line's number is their sum with
  // the weights of its form, which one product puts in the bits from 32 on
  // (below them, their smaller products, which do not reach them).
  const bool six = locator.Size() == 6;
  constexpr std::uint64_t kPairs = 0xFF00FF00FF;
  constexpr auto weights = [](std::uint64_t field, std::uint64_t square, std::uint64_t subsquare) {
    return field << 32 | square << 16 | subsquare;
  };
  const std::uint64_t weight = six ? weights(10 * 24, 24, 1) : weights(10, 1, 0);
  const std::size_t first = six ? kSquareCount : 0;
  const auto line = [weight, first](std::uint64_t indices) {
    return first + static_cast<std::size_t>((indices & kPairs) * weight >> 32 & 0xFFFF);
  };
  const std::size_t row = line(index >> 8);
  const std::size_t column = line(index);
  const auto squares = [&locator] {
    TLocatorSquares squares;
    LocatorSquares(locator, squares);
    return squares;
  };
  return Haversine(Kept(rows_[row], [&] { return SquaresLatitude(squares()); }),
                   Kept(columns_[column], [&] { return SquaresLongitude(squares()); }));
}

double TStationDistances::Haversine(const THalfAngle& latitude,
                                    const THalfAngle& longitude) const {
  // sin((a - b) / 2) = sin(a / 2) cos(b / 2) - cos(a / 2) sin(b / 2);
  // cos a = cos^2(a / 2) - sin^2(a / 2).
  const double sinHalfDLat = latitude.Sin * stationLatitude_.Cos - latitude.Cos * stationLatitude_.Sin;
  const double sinHalfDLon =
      longitude.Sin * stationLongitude_.Cos - longitude.Cos * stationLongitude_.Sin;
  const double cosLatitude = (latitude.Cos - latitude.Sin) * (latitude.Cos + latitude.Sin);
  return sinHalfDLat * sinHalfDLat + cosStationLatitude_ * cosLatitude * sinHalfDLon * sinHalfDLon;
}

void TStationDistances::WholeKm(std::span<const TQsoEntry> qsos, std::int32_t* km) {
  // In batches: first each haversine, from its row and column, then the km
  // of all, each apart from the others, so that the processor works on
  // several at once; last the few the formula is to give.
  constexpr std::size_t kBatch = 128;
  std::array<double, kBatch> haversines;
  for (std::size_t first = 0; first < qsos.size(); first += kBatch) {
    const std::size_t count = std::min(kBatch, qsos.size() - first);
    for (std::size_t k = 0; k < count; ++k) haversines[k] = Haversine(qsos[first + k].Locator);
    if (!WholeKmOf({haversines.data(), count}, km + first)) continue;
    for (std::size_t k = 0; k < count; ++k)
      if (km[first + k] == kAskFormula) {
        TLocatorSquares squares;
        km[first + k] = LocatorSquares(qsos[first + k].Locator, squares)
                            ? static_cast<std::int32_t>(FormulaKm(squares))
                            : -1;
      }
  }
}

long TStationDistances::FormulaKm(const TLocatorSquares& squares) const {
  return RoundedKm(GreatCircleKm(station_, SquaresCentre(squares)));
}

}  // namespace kestrane
