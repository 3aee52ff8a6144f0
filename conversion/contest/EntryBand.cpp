// SPDX-License-Identifier: MIT
#include "EntryBand.h"

#include "AsciiText.h"
#include "EdiHeaderLayout.h"

namespace kestrane {

namespace {

constexpr std::int64_t kHzPerMhz = 1'000'000;

// A frequency of hz in the EDI table's way: whole MHz, or MHz with their
// decimals after a comma, below 10 GHz, and GHz above.
std::string FrequencyText(std::int64_t hz) {
  constexpr std::int64_t kHzPerGhz = 1000 * kHzPerMhz;
  if (hz >= 10 * kHzPerGhz) return std::to_string(hz / kHzPerGhz) + " GHz";
  // To a tenth of a kHz, which every band's edge is.
  const std::int64_t tenthsKhz = (hz + 50) / 100;
  std::string text = std::to_string(tenthsKhz / 10'000);
  std::string decimals = std::to_string(tenthsKhz % 10'000);
  decimals.insert(0, 4 - decimals.size(), '0');
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) text += "," + decimals;
  return text + " MHz";
}

}  // namespace

std::optional<std::int64_t> FrequencyHz(std::string_view mhz) {
  const std::string_view text = TrimBlanks(mhz);
  std::int64_t hz = 0;
  std::int64_t unit = kHzPerMhz;  // of the next digit
  bool point = false;
  bool digits = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      digits = true;
      if (!point) {
        // No band lies above 10 THz.
        if (hz > 10'000'000 * kHzPerMhz) return std::nullopt;
        hz = hz * 10 + (c - '0') * kHzPerMhz;
      } else if (unit > 1) {
        unit /= 10;
        hz += (c - '0') * unit;
      }
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  return hz;
}

const TAdifBand* BandNamed(std::string_view text) {
  text = TrimBlanks(text);
  if (const TAdifBand* band = AdifBandNamed(text)) return band;
  for (const TEdiBand& edi : kEdiBands)
    if (!edi.Value.empty() && edi.Value == text) return AdifBandNamed(edi.Name);
  if (const std::optional<std::int64_t> hz = FrequencyHz(text)) return AdifBandOf(*hz);
  return nullptr;
}

std::string PBandValue(const TAdifBand& band, bool& inTable) {
  for (const TEdiBand& edi : kEdiBands)
    if (edi.Name == band.Name) {
      inTable = true;
      return std::string(edi.Value);
    }
  inTable = false;
  return FrequencyText(band.LowHz);
}

}  // namespace kestrane
