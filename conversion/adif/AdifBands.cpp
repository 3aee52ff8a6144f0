// SPDX-License-Identifier: MIT
#include "AdifBands.h"

#include <algorithm>

namespace kestrane {

namespace {

// Finds a row of kAdifBands by name or by frequency, first match in table order; callers get a
// pointer into that table, or nullptr.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  // Sizes are compared first because std::equal would otherwise read past the end of a shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

}  // namespace

const TAdifBand* AdifBandNamed(std::string_view name) {
  const auto found = std::find_if(kAdifBands.begin(), kAdifBands.end(), [&](const TAdifBand& band) {
    return SameIgnoringCase(band.Name, name);
  });
  return found == kAdifBands.end() ? nullptr : &*found;
}

const TAdifBand* AdifBandOf(std::int64_t hz) {
  const auto found = std::find_if(kAdifBands.begin(), kAdifBands.end(), [&](const TAdifBand& band) {
    // Both edges count as inside, so hz equal to LowHz or HighHz matches.
    return hz >= band.LowHz && hz <= band.HighHz;
  });
  return found == kAdifBands.end() ? nullptr : &*found;
}

}  // namespace kestrane
