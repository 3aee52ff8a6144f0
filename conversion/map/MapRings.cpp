// SPDX-License-Identifier: MIT
#include "MapRings.h"

#include <cmath>

namespace kestrane {

TMapRings MapRings(double farthestKm) {
  // Not a number is no distance; an earth's distance is less than 20,100 km.
  if (!(farthestKm > 0)) farthestKm = 0;
  if (farthestKm > 1e6) farthestKm = 1e6;
  constexpr double kSeries[] = {1, 2, 5};
  for (double power = 10;; power *= 10)
    for (const double factor : kSeries) {
      const double step = factor * power;
      const double count = std::floor(farthestKm / step) + 1;
      if (count <= kMostMapRings) return {step, static_cast<int>(count)};
    }
}

}  // namespace kestrane
