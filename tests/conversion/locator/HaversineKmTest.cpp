// SPDX-License-Identifier: MIT
// The whole km of distances from their haversines, in every way that this
// processor has: each km is the formula's, or asked of it where the two
// might round apart.

#include "HaversineKm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "Maidenhead.h"

namespace kestrane {
namespace {

// The km of haversine h by the formula, with the library's arcsine.
double FormulaKm(double h) { return 2 * kEarthRadiusKm * std::asin(std::sqrt(h)); }

// The haversine of a distance of km.
double HaversineOf(double km) {
  const double s = std::sin(km / (2 * kEarthRadiusKm));
  return s * s;
}

std::vector<TKmWay> WaysHere() {
  std::vector<TKmWay> ways = {TKmWay::Scalar};
  if (FastestKmWay() != TKmWay::Scalar) ways.push_back(TKmWay::Sse2);
  if (FastestKmWay() == TKmWay::Avx2) ways.push_back(TKmWay::Avx2);
  return ways;
}

std::string Name(TKmWay way) {
  return way == TKmWay::Scalar ? "scalar" : way == TKmWay::Sse2 ? "SSE2" : "AVX2";
}

// The km of haversines, worked out in runs of 1 to 9 at a time so that
// every way meets counts that its widest step does not divide; each run
// tells whether it asked for any.
std::vector<std::int32_t> KmOf(const std::vector<double>& haversines, TKmWay way) {
  std::vector<std::int32_t> km(haversines.size(), -2);
  for (std::size_t first = 0, run = 1; first < haversines.size();
       first += run, run = run % 9 + 1) {
    const std::size_t count = std::min(run, haversines.size() - first);
    const bool asked = WholeKmOf({haversines.data() + first, count}, km.data() + first, way);
    EXPECT_EQ(asked, std::count(km.begin() + first, km.begin() + first + count, kAskFormula) > 0)
        << Name(way) << " at " << first;
  }
  return km;
}

TEST(HaversineKmTest, EachWayGivesTheFormulasKmOrAsksForIt) {
  std::mt19937_64 random(20240506);
  std::vector<double> haversines;
  // Every distance of the earth, and as many short ones as contests have.
  std::uniform_real_distribution<double> any(0, 1), shortKm(0, 1500);
  for (int k = 0; k < 100000; ++k)
    haversines.push_back(k % 2 ? any(random) : HaversineOf(shortKm(random)));
  // Where the arcsine changes its form, and both ends.
  for (const double h : {0.0, 1e-300, 0.25, std::nextafter(0.25, 0.0),
                         std::nextafter(0.25, 1.0), 0.5, kSteepHaversine, 1.0})
    haversines.push_back(h);

  for (const TKmWay way : WaysHere()) {
    const std::vector<std::int32_t> km = KmOf(haversines, way);
    int asked = 0;
    for (std::size_t k = 0; k < haversines.size(); ++k) {
      const double h = haversines[k];
      if (km[k] == kAskFormula) {
        ++asked;
        continue;
      }
      ASSERT_LE(h, kSteepHaversine) << Name(way) << " " << h;
      ASSERT_EQ(km[k], RoundedKm(FormulaKm(h))) << Name(way) << " h = " << h;
    }
    // Only the haversines past kSteepHaversine, and no more than a few.
    EXPECT_GE(asked, 1) << Name(way);
    EXPECT_LE(asked, 5) << Name(way);
  }
}

TEST(HaversineKmTest, DistancesNearAHalfKmOrPastTheSteepEndAreAsked) {
  // Within a millimetre of a half km the last bits decide the rounding,
  // which is the formula's to make; a hundredth of a metre further away,
  // the way's own km stand.
  struct TCase {
    double Km;
    std::int32_t Expected;
  };
  std::vector<TCase> cases;
  for (const double half : {0.5, 57.5, 999.5, 8003.5, 12197.5, 19900.5}) {
    cases.push_back({half, kAskFormula});
    cases.push_back({half - 1e-7, kAskFormula});
    cases.push_back({half + 1e-7, kAskFormula});
    cases.push_back({half - 1e-5, static_cast<std::int32_t>(half - 0.5)});
    cases.push_back({half + 1e-5, static_cast<std::int32_t>(half + 0.5)});
  }
  std::vector<double> haversines;
  for (const TCase& c : cases) haversines.push_back(HaversineOf(c.Km));
  std::vector<std::int32_t> expected;
  for (const TCase& c : cases) expected.push_back(c.Expected);
  // Past the steep end, the antipodes, and what is no distance at all.
  for (const double h : {std::nextafter(kSteepHaversine, 2.0), 1.0, 2.0,
                         std::numeric_limits<double>::quiet_NaN()}) {
    haversines.push_back(h);
    expected.push_back(kAskFormula);
  }
  for (const TKmWay way : WaysHere()) EXPECT_EQ(KmOf(haversines, way), expected) << Name(way);
}

}  // namespace
}  // namespace kestrane
