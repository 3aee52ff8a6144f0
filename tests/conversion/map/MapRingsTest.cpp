// SPDX-License-Identifier: MIT
// The rings of a map at round km, chosen for its farthest point.

#include "MapRings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kestrane {
namespace {

// Table cases pin the step and the count at their edges, and a sweep checks the rules in between.
// A point on a ring needs one ring more: 10 km at step 10 gives 2. At 50 km step 10 would take six
// rings, so the step becomes 20 with 3.
TEST(MapRingsTest, LeastRoundStepWithFewRingsBeyondTheFarthest) {
  struct TCase {
    double FarthestKm, StepKm;
    int Count;
  } const cases[] = {
      {0, 10, 1},       {9.9, 10, 1},     {10, 10, 2},      {49.9, 10, 5},
      {50, 20, 3},      {99.9, 20, 5},    {100, 50, 3},     {686, 200, 4},
      {799.9, 200, 4},  {1000, 500, 3},   {1219, 500, 3},   {2499, 500, 5},
      {2500, 1000, 3},  {20015.1, 5000, 5},
      {-3, 10, 1},      {std::numeric_limits<double>::quiet_NaN(), 10, 1},
  };
  for (const TCase& c : cases) {
    const TMapRings rings = MapRings(c.FarthestKm);
    EXPECT_EQ(rings.StepKm, c.StepKm) << c.FarthestKm;
    EXPECT_EQ(rings.Count, c.Count) << c.FarthestKm;
  }
}

TEST(MapRingsTest, TheFarthestLiesInsideTheOuterRing) {
  // The added 0.37 moves the sweep off zero, where growth by 1.01 alone would stay for good.
  for (double km = 0; km < 25000; km = km * 1.01 + 0.37) {
    const TMapRings rings = MapRings(km);
    EXPECT_GT(rings.OuterKm(), km);
    EXPECT_LE(rings.Count, kMostMapRings);
    EXPECT_GE(rings.Count, 1);
    // Splits the step into its power of ten and leading factor: 200 gives 100 and 2.
    const double power = std::pow(10, std::floor(std::log10(rings.StepKm)));
    const double factor = rings.StepKm / power;
    EXPECT_TRUE(factor == 1 || factor == 2 || factor == 5) << rings.StepKm;
  }
  EXPECT_GT(MapRings(std::numeric_limits<double>::infinity()).OuterKm(), 20100);
}

}  // namespace
}  // namespace kestrane
