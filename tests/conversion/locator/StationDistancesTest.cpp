// SPDX-License-Identifier: MIT
// Distances from a station worked out with rows and columns kept: the very
// whole km that the formula rounds to for each pair of locators.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "RunBuffers.h"
#include "StationDistances.h"

namespace kestrane {
namespace {

long DirectKm(std::string_view from, std::string_view to) {
  return RoundedKm(GreatCircleKm(*LocatorCentre(from), *LocatorCentre(to)));
}

// The distances to the locators of many QSOs worked out together, as a
// log's are, several at a time where the processor can. A QSO keeps 6
// characters.
std::vector<TQsoEntry> QsosTo(const std::vector<std::string>& locators) {
  std::vector<TQsoEntry> qsos(locators.size());
  for (std::size_t k = 0; k < locators.size(); ++k) qsos[k].Locator.Assign(locators[k]);
  return qsos;
}

std::vector<long> KeptKms(TStationDistances& distances, const std::vector<std::string>& to) {
  const std::vector<TQsoEntry> qsos = QsosTo(to);
  std::vector<std::int32_t> km(to.size(), -2);
  distances.WholeKm(qsos, km.data());
  return {km.begin(), km.end()};
}

// Each of many distances worked out together against the formula's; -1
// where a QSO's locator is none.
void ExpectKeptKmsAgree(TStationDistances& distances, std::string_view station,
                        const std::vector<std::string>& locators) {
  const std::vector<long> kept = KeptKms(distances, locators);
  const std::vector<TQsoEntry> qsos = QsosTo(locators);
  for (std::size_t k = 0; k < locators.size(); ++k) {
    const std::string_view locator = qsos[k].Locator.View();
    ASSERT_EQ(kept[k], IsLocator(locator) ? DirectKm(station, locator) : -1)
        << station << " to '" << locator << "', at " << k;
  }
}

// Every check runs with tables of the distances' own and with tables in a
// run's room, as a conversion keeps them.
class StationDistancesTest : public ::testing::TestWithParam<bool> {
 protected:
  const TContestLogPtr log_ = NewContestLog();
  TStationDistances distances_{
      GetParam() ? RunBuffers(log_).Adif3.first(TStationDistances::kTablesBytes) : std::span<char>()};
};

INSTANTIATE_TEST_SUITE_P(Tables, StationDistancesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "InRunRoom" : "OwnTables";
                         });

TEST_P(StationDistancesTest, EdgesOfTheGridAgreeWithTheFormula) {
  // Stations at the grid's corners and inside it, each asked for the
  // corners, the poles' rows, the date line's columns, every precision,
  // both letter cases and texts that are no locators; the rows and columns
  // worked out for one station serve the next, so that a value kept for the
  // wrong station shows.
  const std::string_view stations[] = {"JO31AA", "jo31aa",   "AA00AA", "RR99XX", "JJ00", "AR09AX",
                                       "RA90XA", "JO31AA55", "jo31aa", "KO85",   "KO85"};
  const std::string_view locators[] = {
      "AA00",   "RR99",   "AR09",   "RA90",     "JJ00",     "JO31",     "jo31",
      "AA00AA", "RR99XX", "AR09AX", "RA90XA",   "JO31AA",   "jo31ax",   "JO31XA",
      "KO85MR", "IO91WM", "JN18EU", "AA00AA00", "RR99XX99", "JO31AA55", "JO31",
      "",       "JO3",    "SA00",   "JO31AY",
  };
  TStationDistances& distances = distances_;
  for (const std::string_view station : stations) {
    distances.SetStation(*LocatorCentre(station));
    for (const std::string_view locator : locators)
      ExpectKeptKmsAgree(distances, station, {std::string(locator)});
    ExpectKeptKmsAgree(distances, station, {std::begin(locators), std::end(locators)});
  }
}

TEST_P(StationDistancesTest, DistancesWithinAMillimetreOfAHalfKmRoundAsTheFormulaDoes) {
  // Found among every subsquare from these stations: the closest to a half
  // km, on either side of it, where the rounding rests on the last bits.
  struct TCase {
    std::string_view Station, Locator;
    long Km;
  };
  const TCase cases[] = {
      {"JO65AB", "CN67PF", 8003},   // 8003.49999998
      {"KP20LF", "CJ66DQ", 12198},  // 12197.50000009
      {"AA00AA", "GK73AP", 11527},  // 11526.50000005
      {"JJ00MM", "BO62DK", 13446},  // 13446.49999994
      {"JJ00MM", "HM95UE", 4444},   // 4443.50000004
  };
  TStationDistances& distances = distances_;
  for (const TCase& c : cases) {
    const double km = GreatCircleKm(*LocatorCentre(c.Station), *LocatorCentre(c.Locator));
    ASSERT_LT(std::fabs(km - std::floor(km) - 0.5), 1e-6) << c.Station << " to " << c.Locator;
    EXPECT_EQ(DirectKm(c.Station, c.Locator), c.Km) << c.Station << " to " << c.Locator;
    distances.SetStation(*LocatorCentre(c.Station));
    const std::vector<long> kept = KeptKms(distances, {c.Locator.data(), "", c.Locator.data()});
    EXPECT_EQ(kept, (std::vector<long>{c.Km, -1, c.Km})) << c.Station << " to " << c.Locator;
  }
}

TEST_P(StationDistancesTest, EverySquareAndManySubsquaresAgreeWithTheFormula) {
  std::mt19937 random(20240506);
  const auto letter = [&](char last) {
    return static_cast<char>('A' + random() % (last - 'A' + 1));
  };
  const auto digit = [&] { return static_cast<char>('0' + random() % 10); };
  TStationDistances& distances = distances_;
  for (const std::string_view station : {"JO65AB", "IN07WI", "KP20LF"}) {
    distances.SetStation(*LocatorCentre(station));
    std::vector<std::string> locators;
    for (char lon = 'A'; lon <= 'R'; ++lon)
      for (char lat = 'A'; lat <= 'R'; ++lat)
        for (char lonDigit = '0'; lonDigit <= '9'; ++lonDigit)
          for (char latDigit = '0'; latDigit <= '9'; ++latDigit)
            locators.push_back({lon, lat, lonDigit, latDigit});
    locators.push_back("JO31");  // an odd count, the last worked out alone
    ExpectKeptKmsAgree(distances, station, locators);
    locators.clear();
    for (int k = 0; k < 20000; ++k)
      locators.push_back(k % 7 == 3 ? std::string(k % 2 ? "" : "JO3X")
                                    : std::string{letter('R'), letter('R'), digit(), digit(),
                                                  letter('X'), letter('X')});
    ExpectKeptKmsAgree(distances, station, locators);
  }
}

}  // namespace
}  // namespace kestrane
