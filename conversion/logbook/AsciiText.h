// SPDX-License-Identifier: MIT
#pragma once

// Letter case, blanks and digits of texts read from logbooks, in ASCII
// alone: ADIF's names, calls, locators and numbers are ASCII, and a byte
// beyond it is left as it is.

#include <algorithm>
#include <string>
#include <string_view>

namespace kestrane {

inline char AsciiCapital(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string AsciiCapitals(std::string_view text) {
  std::string capitals(text);
  std::transform(capitals.begin(), capitals.end(), capitals.begin(), AsciiCapital);
  return capitals;
}

inline bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiCapital(x) == AsciiCapital(y);
         });
}

// Blanks, tabs and line ends: what programs leave around a value.
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One digit or more, and nothing else.
inline bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

}  // namespace kestrane
