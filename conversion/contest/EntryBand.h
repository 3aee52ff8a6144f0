// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "AdifBands.h"

namespace kestrane {

// A frequency in MHz as ADIF's FREQ holds it ("144.174", "1296.2"; a comma
// for the point too, blanks around) in Hz, to the Hz; nothing for a text
// that is no such number.
std::optional<std::int64_t> FrequencyHz(std::string_view mhz);

// The band that a user names: an ADIF band name in any letter case ("2m",
// "70CM"), a "PBand=" value of the EDI band table ("144 MHz"), or a
// frequency in MHz ("144", "432.2"); nullptr for none.
const TAdifBand* BandNamed(std::string_view text);

// The "PBand=" value of band: as the EDI band table spells it ("144 MHz",
// "1,3 GHz"), so that the EDI reader finds the band. A band the table lacks
// is written by its lowest frequency ("222 MHz", "1,8 MHz"), with inTable
// false.
std::string PBandValue(const TAdifBand& band, bool& inTable);

}  // namespace kestrane
