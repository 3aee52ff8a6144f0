#pragma once

#include <cstdint>
#include <vector>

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
  struct TRow {
    double CosLatitude;  // the same for every station; NaN until worked out
    double SinHalfDLatitude;
    std::uint32_t Station;  // the station SinHalfDLatitude is for
  };
  struct TColumn {
    double SinHalfDLongitude;
    std::uint32_t Station;
  };

  TGeoPoint station_;
  double cosStationLatitude_ = 0;
  // Counts the stations set, so that their rows and columns need no clearing.
  std::uint32_t stationNumber_ = 0;
  std::vector<TRow> rows_;
  std::vector<TColumn> columns_;
};

}  // namespace kestrane
