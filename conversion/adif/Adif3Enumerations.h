// SPDX-License-Identifier: MIT
#pragma once

// The values of ADIF 3.1.4's Band and Mode enumerations that Kestrane writes.

#include <string_view>

namespace kestrane {

// True when band is a name of ADIF 3.1.4's Band enumeration ("2m", "70cm",
// "1.25cm"), compared without regard to case as ADIF does.
bool IsAdif3Band(std::string_view band);

// The ADIF 3.1.4 mode of an EDI mode name: "SSB", "CW", "AM", "FM", "RTTY",
// "SSTV" and "ATV" are ADIF modes already. The mixed modes are written as
// the mode the station transmitted: "SSB/CW" (sent SSB, received CW) as
// "SSB", "CW/SSB" as "CW". Empty for "NONE", an empty name or any other.
std::string_view Adif3Mode(std::string_view modeName);

}  // namespace kestrane
