// SPDX-License-Identifier: MIT
#include "Adif3Enumerations.h"

#include <algorithm>
#include <array>

namespace kestrane {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

}  // namespace

bool IsAdif3Band(std::string_view band) {
  static constexpr std::array<std::string_view, 33> kBands{
      "2190m", "630m", "560m", "160m",  "80m",    "60m", "40m", "30m",  "20m",
      "17m",   "15m",  "12m",  "10m",   "8m",     "6m",  "5m",  "4m",   "2m",
      "1.25m", "70cm", "33cm", "23cm",  "13cm",   "9cm", "6cm", "3cm",  "1.25cm",
      "6mm",   "4mm",  "2.5mm", "2mm",  "1mm",    "submm"};
  return std::any_of(kBands.begin(), kBands.end(),
                     [&](std::string_view name) { return SameIgnoringCase(name, band); });
}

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
  return {};
}

}  // namespace kestrane
