#include "StationDistances.h"

#include <cmath>
#include <new>
#include <type_traits>

namespace kestrane {

namespace {

// Rows and columns are numbered with the squares of 4 characters first: 18
// fields of 10 squares, then 18 x 10 of 24 subsquares.
constexpr int kSquareCount = 18 * 10;
constexpr int kSubsquareCount = kSquareCount * 24;

// The number of the row or column of the indices of a locator's pairs, or -1
// for a locator of 8 characters.
int LineNumber(const std::array<std::uint8_t, 4>& index, int pairs) {
  const int square = index[0] * 10 + index[1];
  if (pairs == 2) return square;
  if (pairs == 3) return kSquareCount + square * 24 + index[2];
  return -1;
}

}  // namespace

template <typename T>
std::unique_ptr<T[], TStationDistances::TFree> TStationDistances::ZeroedTable(std::size_t size) {
  static_assert(std::is_trivial_v<T>);
  void* table = std::calloc(size, sizeof(T));
  if (table == nullptr) throw std::bad_alloc();
  return std::unique_ptr<T[], TFree>(static_cast<T*>(table));
}

TStationDistances::TStationDistances()
    : rows_(ZeroedTable<TRow>(kSquareCount + kSubsquareCount)),
      columns_(ZeroedTable<TColumn>(kSquareCount + kSubsquareCount)) {}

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
