// SPDX-License-Identifier: MIT
#include "Adif3Enumerations.h"

#include <array>

#include "AdifBands.h"

namespace kestrane {

// Looks band names up in the ADIF band table and maps EDI mode names by exact, case-sensitive
// match, so "ssb" finds nothing.
bool IsAdif3Band(std::string_view band) { return AdifBandNamed(band) != nullptr; }

std::string_view Adif3Mode(std::string_view modeName) {
  struct TMode {
    std::string_view Name;
    std::string_view Adif;
  };
  static constexpr std::array<TMode, 9> kModes{{
      {"SSB", "SSB"},   {"CW", "CW"},     {"SSB/CW", "SSB"}, {"CW/SSB", "CW"}, {"AM", "AM"},
      {"FM", "FM"},     {"RTTY", "RTTY"}, {"SSTV", "SSTV"},  {"ATV", "ATV"},
  }};
  for (const TMode& mode : kModes)
    if (mode.Name == modeName) return mode.Adif;
  // With an empty value the writer's PutField adds nothing, so MODE is left out.
  return {};
}

}  // namespace kestrane
