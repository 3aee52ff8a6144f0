// SPDX-License-Identifier: MIT
#include "QsoMap.h"

#include <algorithm>

#include "Maidenhead.h"
#include "SafeUtf8.h"

namespace kestrane {

// Plans the map in two passes over the logs. The first finds the centre, because every place in
// the second is projected from it. The second fills a summary for each log and adds its dots and,
// where it lies elsewhere, its station.
TQsoMap PlanQsoMap(std::span<const TMapLog> logs) {
  TQsoMap map;
  TGeoPoint centre;
  for (std::size_t k = 0; k < logs.size() && !map.CentreLog; ++k)
    if (const std::optional<TGeoPoint> station = LocatorCentre(logs[k].StationLocator)) {
      map.CentreLog = k;
      map.CentreLocator = SafeUtf8(logs[k].StationLocator);
      centre = *station;
    }

  double farthestKm = 0;
  for (std::size_t k = 0; k < logs.size(); ++k) {
    const TMapLog& log = logs[k];
    TMapLogSummary& summary = map.Logs.emplace_back();
    summary.StationCall = SafeUtf8(log.StationCall);
    summary.StationLocator = SafeUtf8(log.StationLocator);
    summary.ContestName = SafeUtf8(log.ContestName);
    summary.BandName = SafeUtf8(log.BandName);
    summary.QsoCount = static_cast<int>(log.Qsos.size());
    const std::optional<TGeoPoint> station = LocatorCentre(log.StationLocator);
    summary.HasStation = station.has_value();
    // Without a centre nothing can be projected, so the QSOs lacking a valid locator are counted
    // and no dots are made.
    if (!map.CentreLog) {
      summary.WithoutLocator = static_cast<int>(std::count_if(
          log.Qsos.begin(), log.Qsos.end(), [](const TMapQso& qso) { return !IsLocator(qso.Locator); }));
      continue;
    }
    const TAzimuthalEquidistant fromCentre(centre);
    // Places are measured from the centre but a QSO's km from its own log's station, so two
    // projections are needed; a log without a station falls back to the centre.
    const TAzimuthalEquidistant fromStation(station.value_or(centre));
    // Logs from the same spot as the centre add no second cross.
    if (station && k != *map.CentreLog &&
        (station->Latitude != centre.Latitude || station->Longitude != centre.Longitude)) {
      const TMapStation& other = map.OtherStations.emplace_back(
          TMapStation{k, summary.StationCall, summary.StationLocator, fromCentre.Project(*station)});
      farthestKm = std::max(farthestKm, PlaneDistanceKm(other.Place));
      summary.StationElsewhere = true;
    }
    for (const TMapQso& qso : log.Qsos) {
      const std::optional<TGeoPoint> point = LocatorCentre(qso.Locator);
      if (!point) {
        ++summary.WithoutLocator;
        continue;
      }
      const long long km = ContestPoints(fromStation.Course(*point).Km);
      const TMapDot& dot = map.Dots.emplace_back(
          TMapDot{k, SafeUtf8(qso.Call), SafeUtf8(qso.Locator), km, fromCentre.Project(*point)});
      farthestKm = std::max(farthestKm, PlaneDistanceKm(dot.Place));
      const std::size_t index = map.Dots.size() - 1;
      // A strict comparison keeps the first of equals: of 500, 700 and 700 km the second is
      // chosen.
      if (!summary.Odx || km > map.Dots[*summary.Odx].Km) summary.Odx = index;
    }
    if (summary.Odx && (!map.Odx || map.Dots[*summary.Odx].Km > map.Dots[*map.Odx].Km))
      map.Odx = summary.Odx;
  }
  // Chosen last, when the farthest dot or station is known: 430 km gives five rings of 100 km,
  // since a step of 50 would need nine.
  map.Rings = MapRings(farthestKm);
  return map;
}

}  // namespace kestrane
