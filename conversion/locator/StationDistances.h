// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "ContestLog.h"
#include "Maidenhead.h"

namespace kestrane {

// The great-circle distances from one station to the centres of locators in
// whole km, each as RoundedKm(GreatCircleKm(...)) gives it, for less work.
//
// The sine of half a difference of two angles follows from the sines and
// cosines of their halves. Those of a row of squares (one latitude) or a
// column (one longitude) are the same for every station: each is worked out
// at the first locator that needs it and kept from then on. A
// distance so put together, with an arcsine of our own, differs from the
// formula's only in the last bits of its roundings. Where it lies too near a
// half km to be sure of the rounding, or the slope of the arcsine makes those
// bits count (at the antipodes), the formula's own distance is taken.
class TStationDistances {
  // The sine and cosine of half the angle of a row's latitude or a column's
  // longitude, in radians. A row's half angle lies within 45 degrees and a
  // column's within 90, so that a cosine of 0 marks one not worked out yet.
  struct THalfAngle {
    double Sin;
    double Cos;
  };
  // Rows and columns of locators of 4 or of 6 characters (a QSO keeps no
  // more) are numbered with the squares of 4 characters first: 18 fields of
  // 10 squares, then 18 x 10 of 24 subsquares.
  static constexpr std::size_t kLineCount = 18 * 10 * 25;

 public:
  // The size of the tables.
  static constexpr std::size_t kTablesBytes = 2 * kLineCount * sizeof(THalfAngle);

  // Keeps its tables in zeroedRoom, which outlives it, where that is given
  // with kTablesBytes bytes, all zero, on an 8-byte boundary; otherwise in
  // memory of its own.
  explicit TStationDistances(std::span<char> zeroedRoom = {});

  // Distances from now on are from station. Set before the first WholeKm.
  void SetStation(TGeoPoint station);

  // RoundedKm(GreatCircleKm(station, SquaresCentre(squares))) to the
  // locator of each QSO into km, each at its place; -1 for a QSO without a
  // locator (LocatorSquares false). The QSOs are taken in batches, whose
  // distances are worked out together.
  void WholeKm(std::span<const TQsoEntry> qsos, std::int32_t* km);

 private:
  struct TFree {
    void operator()(void* tables) const { std::free(tables); }
  };

  // line, worked out first from the angle that degrees() gives if need be.
  template <typename TDegrees>
  static const THalfAngle& Kept(THalfAngle& line, TDegrees degrees);
  // The haversine of the distance to locator, or a value above
  // kSteepHaversine where the formula is to give the distance (or where
  // there is none).
  double Haversine(const TFixedText<6>& locator);
  // The haversine from the row's and column's lines.
  double Haversine(const THalfAngle& latitude, const THalfAngle& longitude) const;
  long FormulaKm(const TLocatorSquares& squares) const;

  TGeoPoint station_;
  THalfAngle stationLatitude_{};
  THalfAngle stationLongitude_{};
  double cosStationLatitude_ = 0;
  std::unique_ptr<char, TFree> ownTables_;  // unless a room was given
  THalfAngle* rows_;
  THalfAngle* columns_;
};

}  // namespace kestrane
