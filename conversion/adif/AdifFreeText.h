// SPDX-License-Identifier: MIT
#pragma once

// Text that stands outside every field: the comment line before an ADIF
// header. A reader takes each '<' there for the start of a field, so text
// from a log written there must hold no '<' and no '>'. Each becomes a
// parenthesis of the same side: plain ASCII, one byte in every code page,
// of no meaning in ADIF (braces, by contrast, enclose the values of a
// header's user-defined fields), and a name such as "Logger <beta>" still
// reads as it was meant, "Logger (beta)".

#include <algorithm>
#include <string_view>

namespace kestrane {

constexpr char FreeTextChar(char c) { return c == '<' ? '(' : c == '>' ? ')' : c; }

constexpr bool IsFreeText(std::string_view text) {
  return text.find_first_of("<>") == std::string_view::npos;
}

// Puts text at out as free text; returns the end of what it put.
inline char* PutFreeText(char* out, std::string_view text) {
  return std::transform(text.begin(), text.end(), out, FreeTextChar);
}

}  // namespace kestrane
