// SPDX-License-Identifier: MIT
#include "StationDistances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <new>
#include <span>
#include <type_traits>

#include "HaversineKm.h"

namespace kestrane {

namespace {

constexpr int kSquareCount = 18 * 10;

// A haversine that is no distance's: the formula is to give the distance.
constexpr double kFormula = 2;

// The part of a row's or a column's number that each character of a locator
// adds, by its place (a field's letter, a square's digit, a subsquare's
// letter), in locators of 4 and of 6 characters. A character that cannot
// stand there adds kNoLine, which no sum of three numbers of lines reaches.
struct TLineParts {
  static constexpr std::uint16_t kNoLine = 0x4000;
  std::array<std::uint16_t, 256> Field4, Square4, Field6, Square6, Subsquare6;
};

constexpr TLineParts kLineParts = [] {
  // Squares of 4 characters are numbered first, then those of 6.
  const auto parts = [](const TIndexTable& indices, unsigned first, unsigned weight) {
    std::array<std::uint16_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
      table[byte] = indices[byte] == kOutside
                        ? TLineParts::kNoLine
                        : static_cast<std::uint16_t>(first + weight * indices[byte]);
    return table;
  };
  return TLineParts{parts(kFieldIndex, 0, 10), parts(kDigitIndex, 0, 1),
                    parts(kFieldIndex, kSquareCount, 10 * 24), parts(kDigitIndex, 0, 24),
                    parts(kSubsquareIndex, 0, 1)};
}();

}  // namespace

TStationDistances::TStationDistances(std::span<char> zeroedRoom) {
  static_assert(std::is_trivial_v<THalfAngle> && alignof(THalfAngle) <= 8);
  static_assert(kLineCount <= TLineParts::kNoLine);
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
  // The lines straight from the characters, the latitude's at the odd
  // places and the longitude's at the even ones: the squares are put
  // together only for a line not worked out yet.
  const auto* const at = reinterpret_cast<const unsigned char*>(locator.Storage());
  const TLineParts& parts = kLineParts;
  unsigned row, column;
  if (locator.Size() == 6) {
    row = parts.Field6[at[1]] + parts.Square6[at[3]] + parts.Subsquare6[at[5]];
    column = parts.Field6[at[0]] + parts.Square6[at[2]] + parts.Subsquare6[at[4]];
  } else if (locator.Size() == 4) {
    row = parts.Field4[at[1]] + parts.Square4[at[3]];
    column = parts.Field4[at[0]] + parts.Square4[at[2]];
  } else {
    return kFormula;
  }
  if ((row | column) >= TLineParts::kNoLine) return kFormula;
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
