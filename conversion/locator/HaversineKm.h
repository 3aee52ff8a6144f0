// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

namespace kestrane {

// The whole km of great-circle distances on the earth from their
// haversines, hav(d / R) = sin^2(d / 2R), worked out several at once with
// an arcsine of our own. Each is the km that RoundedKm gives for
// 2R asin(sqrt(h)) with the library's arcsine, or kAskFormula where the two
// might differ: near a half km, and near the antipodes.

// What the km of a distance become where the formula is to give them.
inline constexpr std::int32_t kAskFormula = -1;

// Beyond this haversine (about 19,990 km) the arcsine's slope grows without
// bound, and with it what a last bit of the haversine means: such a
// distance, and one whose haversine is no number, is asked of the formula.
inline constexpr double kSteepHaversine = 1 - 1e-6;

// The processor's instructions that the km are worked out with: each gives
// the same km, or asks the formula for some more of them.
enum class TKmWay {
  Scalar,  // one at a time
  Sse2,    // two at a time
  Avx2,    // four at a time, with fused multiply-adds
};

// The fastest way that this processor has.
TKmWay FastestKmWay();

// The whole km of the distance whose haversine is haversines[k] into km[k],
// or kAskFormula, for each k; with way where the processor has it. Returns
// whether any is kAskFormula: nearly always none is.
bool WholeKmOf(std::span<const double> haversines, std::int32_t* km,
               TKmWay way = FastestKmWay());

}  // namespace kestrane
