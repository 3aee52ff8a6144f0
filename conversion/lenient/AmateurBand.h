// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace kestrane {

// The band name ("2m", "70cm", ...) of a "PBand=" value that BandName does
// not know, read as contest programs write it: a frequency ("145 MHz",
// "145", "432MHz", "1.3 GHz", "10,368 GHz"; a bare number is in MHz) in one
// of the amateur bands from 6m to 1mm, or a band name in any letter case
// ("2M", "70 cm"). Blanks around the value do not count. Anything else, a
// frequency outside those bands included, gives an empty text.
std::string_view AmateurBandName(std::string_view value);

}  // namespace kestrane
