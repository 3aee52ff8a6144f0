#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "Maidenhead.h"

namespace kestrane {

// The great-circle distances from one station to the centres of locators,
// each the very double that GreatCircleKm gives, for less work. The sines and
// cosines of its formula each depend on the latitude alone or the longitude
// alone, and a log's QSOs share rows and columns of squares: each is worked
// out at the first locator that needs it and kept while the station stays.
class TStationDistances {
 public:
  TStationDistances();

  // Distances from now on are from station. Set before the first Km.
  void SetStation(TGeoPoint station);

  // GreatCircleKm(station, SquaresCentre(squares)).
  double Km(const TLocatorSquares& squares);

 private:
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
  // The tables come from calloc: the system gives their pages zeroed as
  // they are first touched, so a run that needs a few rows and columns does
  // not clear all of them.
  struct TFree {
    void operator()(void* table) const { std::free(table); }
  };
  template <typename T>
  static std::unique_ptr<T[], TFree> ZeroedTable(std::size_t size);

  TGeoPoint station_;
  double cosStationLatitude_ = 0;
  // Counts the stations set, so that their rows and columns need no clearing.
  std::uint32_t stationNumber_ = 0;
  std::unique_ptr<TRow[], TFree> rows_;
  std::unique_ptr<TColumn[], TFree> columns_;
};

}  // namespace kestrane
