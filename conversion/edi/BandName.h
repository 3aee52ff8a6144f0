// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace kestrane {

// The band name of a "PBand=" value: "144 MHz" -> "2m", empty -> "?", a value
// not in the table -> empty.
std::string_view BandName(std::string_view value);

}  // namespace kestrane
