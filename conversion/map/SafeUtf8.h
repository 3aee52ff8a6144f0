// SPDX-License-Identifier: MIT
#pragma once

// The texts of a log as a picture shows them: logs come in UTF-8 or in a
// Windows code page, and may hold any byte at all.

#include <string>
#include <string_view>

namespace kestrane {

// text as UTF-8 that any picture, file or toolkit can show: valid UTF-8 is
// kept; a byte that is not part of valid UTF-8 is read as Windows-1252,
// the code page most logs not in UTF-8 are written in (0xE4 is "ä"), or
// as U+FFFD where that code page has no character; a control character
// (C0, DEL and C1) and a noncharacter become U+FFFD, a tab a space. The
// result holds every character that XML 1.0 allows and no other, and
// SafeUtf8 gives it back unchanged.
std::string SafeUtf8(std::string_view text);

}  // namespace kestrane
