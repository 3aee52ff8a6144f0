// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace kestrane {

// The EDI mode code of a QSO's ADIF MODE and SUBMODE, in any letter case:
// 1 for SSB (and its submodes USB and LSB), 2 CW, 5 AM, 6 FM, 8 SSTV, 9 ATV,
// and 7 for every machine-generated mode: FT8, FT4 (MFSK with SUBMODE FT4),
// MSK144, Q65, JT65, PSK, RTTY, OLIVIA and the other data modes of ADIF's
// Mode enumeration, their import-only names included. Nothing for any other
// mode, digital voice among them: EDI has no code for it. Where MODE is
// empty or unknown, SUBMODE decides.
std::optional<int> EdiModeCode(std::string_view mode, std::string_view submode);

}  // namespace kestrane
