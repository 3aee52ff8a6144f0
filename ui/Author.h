// SPDX-License-Identifier: MIT
#pragma once

// Who wrote the program, as the windows credit it.

namespace kestrane {

inline constexpr const char* kAuthorCallSign = "Ulvmark";
inline constexpr const char* kAuthorName = "Egil Brandqvist";
inline constexpr const char* kAuthorNickname = "\"Gnistan\"";

}  // namespace kestrane
