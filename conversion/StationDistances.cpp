#include "StationDistances.h"

#include <cmath>
#include <new>
#include <type_traits>

namespace kestrane {

namespace {

constexpr int kSquareCount = 18 * 10;

// The number of the row or column of the indices of a locator's pairs, or -1
// for a locator of 8 characters.
int LineNumber(const std::array<std::uint8_t, 4>& index, int pairs) {
  const int square = index[0] * 10 + index[1];
  if (pairs == 2) return square;
  if (pairs == 3) return kSquareCount + square * 24 + index[2];
  return -1;
}

}  // namespace

TStationDistances::TStationDistances(std::span<char> zeroedRoom) {
  static_assert(std::is_trivial_v<TRow> && std::is_trivial_v<TColumn> &&
                alignof(TRow) <= 8 && alignof(TColumn) <= 8 && sizeof(TRow) % 8 == 0);
  char* tables = zeroedRoom.size() >= kTablesBytes ? zeroedRoom.data() : nullptr;
  if (tables == nullptr) {
    ownTables_.reset(static_cast<char*>(std::calloc(1, kTablesBytes)));
    if (!ownTables_) throw std::bad_alloc();
    tables = ownTables_.get();
  }
  rows_ = reinterpret_cast<TRow*>(tables);
  columns_ = reinterpret_cast<TColumn*>(tables + kLineCount * sizeof(TRow));
}

void TStationDistances::SetStation(TGeoPoint station) {
  // The same station again, as for one station's logs of several bands,
  // keeps its rows and columns.
  if (stationNumber_ != 0 && station.Latitude == station_.Latitude &&
      station.Longitude == station_.Longitude)
    return;
  station_ = station;
  cosStationLatitude_ = std::cos(Radians(station.Latitude));
  ++stationNumber_;
}

double TStationDistances::Km(const TLocatorSquares& squares) {
  const int row = LineNumber(squares.Latitude, squares.Pairs);
  const int column = LineNumber(squares.Longitude, squares.Pairs);
  if (row < 0 || column < 0) return GreatCircleKm(station_, SquaresCentre(squares));

  TRow& r = rows_[static_cast<std::size_t>(row)];
  if (r.Station != stationNumber_) {
    const double latitude = SquaresLatitude(squares);
    if (!r.CosLatitudeKnown) {
      r.CosLatitude = std::cos(Radians(latitude));
      r.CosLatitudeKnown = true;
    }
    r.SinHalfDLatitude = std::sin(Radians(latitude - station_.Latitude) / 2);
    r.Station = stationNumber_;
  }
  TColumn& c = columns_[static_cast<std::size_t>(column)];
  if (c.Station != stationNumber_) {
    const double longitude = SquaresLongitude(squares);
    c.SinHalfDLongitude = std::sin(Radians(longitude - station_.Longitude) / 2);
    c.Station = stationNumber_;
  }
  return HaversineKm(r.SinHalfDLatitude, cosStationLatitude_, r.CosLatitude, c.SinHalfDLongitude);
}

}  // namespace kestrane
