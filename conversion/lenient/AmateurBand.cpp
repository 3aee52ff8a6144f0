// SPDX-License-Identifier: MIT
#include "AmateurBand.h"

#include <array>
#include <cstdint>

#include "LenientFields.h"

namespace kestrane {

namespace {

struct TAmateurBand {
  std::string_view Name;
  std::int64_t LowKhz, HighKhz;
};

// The IARU Region 1 bands, each widened to the round figure logs give for
// it: "1,2 GHz" and "1,3 GHz" both mean 23cm, "5,6 GHz" and "5,7 GHz" 6cm.
constexpr std::array<TAmateurBand, 15> kBands{{
    {"6m", 50'000, 54'000},
    {"4m", 69'900, 71'000},
    {"2m", 144'000, 148'000},
    {"70cm", 420'000, 450'000},
    {"23cm", 1'200'000, 1'300'000},
    {"13cm", 2'300'000, 2'450'000},
    {"9cm", 3'300'000, 3'500'000},
    {"6cm", 5'600'000, 5'925'000},
    {"3cm", 10'000'000, 10'500'000},
    {"1.25cm", 24'000'000, 24'250'000},
    {"6mm", 47'000'000, 47'200'000},
    {"4mm", 75'500'000, 81'500'000},
    {"2.5mm", 119'980'000, 123'000'000},
    {"2mm", 134'000'000, 149'000'000},
    {"1mm", 241'000'000, 250'000'000},
}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Equal ignoring letter case and blanks: "70 CM" is "70cm".
bool SameBandName(std::string_view text, std::string_view name) {
  std::size_t at = 0;
  for (const char c : text) {
    if (IsPadding(c)) continue;
    if (at == name.size() || LowerCase(c) != name[at]) return false;
    ++at;
  }
  return at == name.size();
}

// A frequency such as "145", "432MHz", "1.3 GHz" or "10,368 GHz" in kHz;
// false when text is none.
bool ParseFrequency(std::string_view text, std::int64_t& khz) {
  std::int64_t digits = 0;
  int whole = 0, decimals = 0;
  bool point = false;
  std::size_t at = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (IsDigit(c)) {
      if (whole + decimals >= 12) return false;
      digits = digits * 10 + (c - '0');
      (point ? decimals : whole) += 1;
    } else if ((c == '.' || c == ',') && !point && whole > 0) {
      point = true;
    } else {
      break;
    }
  }
  if (whole == 0) return false;
  const std::string_view unit = TrimPadding(text.substr(at));
  int exponent;  // of ten, from the unit to kHz
  if (unit.empty() || SameBandName(unit, "mhz"))
    exponent = 3;
  else if (SameBandName(unit, "ghz"))
    exponent = 6;
  else
    return false;
  exponent -= decimals;
  for (; exponent > 0; --exponent) digits *= 10;
  for (; exponent < 0; ++exponent) digits /= 10;
  khz = digits;
  return true;
}

}  // namespace

std::string_view AmateurBandName(std::string_view value) {
  const std::string_view text = TrimPadding(value);
  for (const TAmateurBand& band : kBands)
    if (SameBandName(text, band.Name)) return band.Name;
  std::int64_t khz = 0;
  if (!ParseFrequency(text, khz)) return {};
  for (const TAmateurBand& band : kBands)
    if (khz >= band.LowKhz && khz <= band.HighKhz) return band.Name;
  return {};
}

}  // namespace kestrane
