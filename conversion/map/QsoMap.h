// SPDX-License-Identifier: MIT
#pragma once

// Where the QSOs of one or more logs went, seen from one station: what a
// map of them shows, in km, before it is drawn at any size.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "AzimuthalEquidistant.h"
#include "MapLog.h"
#include "MapRings.h"

namespace kestrane {

// A QSO with a locator, at its place on the map.
struct TMapDot {
  std::size_t Log = 0;  // its log's index
  std::string Call;
  std::string Locator;
  // The km its log's station counts for it: from the centres of the two
  // locators on the contest rules' sphere (ContestDistance.h), from the
  // map's centre where its log has no station locator.
  long long Km = 0;
  TPlaneKm Place;  // from the map's centre
};

// The station of a log, where it is not the map's centre.
struct TMapStation {
  std::size_t Log = 0;
  std::string Call;
  std::string Locator;
  TPlaneKm Place;
};

// What each log adds to the map.
struct TMapLogSummary {
  std::string StationCall;
  std::string StationLocator;
  std::string ContestName;
  std::string BandName;
  int QsoCount = 0;
  int WithoutLocator = 0;              // QSOs with no valid locator: not on the map
  bool HasStation = false;             // a valid station locator
  bool StationElsewhere = false;       // ... not the centre's: in OtherStations
  std::optional<std::size_t> Odx;      // its farthest QSO, in Dots
};

struct TQsoMap {
  // The station at the map's centre: the first log's with a valid station
  // locator. Without one there is no map, and no dots.
  std::optional<std::size_t> CentreLog;
  std::string CentreLocator;
  std::vector<TMapLogSummary> Logs;
  std::vector<TMapDot> Dots;  // log by log, in each log's order
  std::vector<TMapStation> OtherStations;
  // The farthest QSO of all, in Dots: the greatest of the logs' ODX km, the
  // first of equals.
  std::optional<std::size_t> Odx;
  TMapRings Rings;  // around the centre, beyond every dot and station
};

// The map of logs, in their order. Every text comes as SafeUtf8 gives it.
TQsoMap PlanQsoMap(std::span<const TMapLog> logs);

}  // namespace kestrane
