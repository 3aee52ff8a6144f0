#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "Maidenhead.h"

namespace kestrane {

// The great-circle distances from one station to the centres of locators,
// each the very double that GreatCircleKm gives, for less work. The sines and
// cosines of its formula each depend on the latitude alone or the longitude
// alone, and a log's QSOs share rows and columns of squares: each is worked
// out at the first locator that needs it and kept while the station stays.
class TStationDistances {
  // A row of squares (one latitude) or a column (one longitude) of locators
  // of 4 or of 6 characters: those of 8 are worked out whole.
  // All zero: nothing worked out yet.
  struct TRow {
    double CosLatitude;  // the same for every station
    double SinHalfDLatitude;
    std::uint32_t Station;  // the station SinHalfDLatitude is for, from 1
    bool CosLatitudeKnown;
  };
  struct TColumn {
    double SinHalfDLongitude;
    std::uint32_t Station;
  };
  // Rows and columns are numbered with the squares of 4 characters first:
  // 18 fields of 10 squares, then 18 x 10 of 24 subsquares.
  static constexpr std::size_t kLineCount = 18 * 10 * 25;

 public:
  // The size of the tables.
  static constexpr std::size_t kTablesBytes = kLineCount * (sizeof(TRow) + sizeof(TColumn));

  // Keeps its tables in zeroedRoom, which outlives it, where that is given
  // with kTablesBytes bytes, all zero, on an 8-byte boundary; otherwise in
  // memory of its own.
  explicit TStationDistances(std::span<char> zeroedRoom = {});

  // Distances from now on are from station. Set before the first Km.
  void SetStation(TGeoPoint station);

  // GreatCircleKm(station, SquaresCentre(squares)).
  double Km(const TLocatorSquares& squares);

 private:
  struct TFree {
    void operator()(void* tables) const { std::free(tables); }
  };

  TGeoPoint station_;
  double cosStationLatitude_ = 0;
  // Counts the stations set, so that their rows and columns need no clearing.
  std::uint32_t stationNumber_ = 0;
  std::unique_ptr<char, TFree> ownTables_;  // unless a room was given
  TRow* rows_;
  TColumn* columns_;
};

}  // namespace kestrane
