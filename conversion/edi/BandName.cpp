// SPDX-License-Identifier: MIT
#include "BandName.h"

#include <array>

namespace kestrane {

std::string_view BandName(std::string_view value) {
  struct TBand {
    std::string_view Value;
    std::string_view Name;
  };
  static constexpr std::array<TBand, 16> kBands{{
      {"50 MHz", "6m"},      {"70 MHz", "4m"},     {"144 MHz", "2m"},
      {"432 MHz", "70cm"},   {"1,3 GHz", "23cm"},  {"2,3 GHz", "13cm"},
      {"3,4 GHz", "9cm"},    {"5,7 GHz", "6cm"},   {"10 GHz", "3cm"},
      {"24 GHz", "1.25cm"},  {"47 GHz", "6mm"},    {"76 GHz", "4mm"},
      {"120 GHz", "2.5mm"},  {"144 GHz", "2mm"},   {"248 GHz", "1mm"},
      {"", "?"},
  }};
  for (const TBand& band : kBands)
    if (band.Value == value) return band.Name;
  return {};
}

}  // namespace kestrane
