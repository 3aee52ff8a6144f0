// SPDX-License-Identifier: MIT
#include "Platform.h"
#include "Win32Handles.h"

namespace kestrane {

namespace {

// The character in UTF-16: one unit or a surrogate pair.
int ToUtf16(char32_t character, wchar_t (&units)[2]) {
  if (character < 0x10000) {
    units[0] = static_cast<wchar_t>(character);
    return 1;
  }
  // The offset's upper ten bits go into the first unit, the lower ten into the second: U+1F600 has
  // offset 0xF600 and gives D83D DE00.
  const char32_t offset = character - 0x10000;
  units[0] = static_cast<wchar_t>(0xD800 + (offset >> 10));
  units[1] = static_cast<wchar_t>(0xDC00 + (offset & 0x3FF));
  return 2;
}

}  // namespace

bool IsLetterOrDigit(char32_t character) {
  wchar_t units[2];
  const int length = ToUtf16(character, units);
  WORD types[2] = {};
  // A failed query counts as neither letter nor digit.
  if (!::GetStringTypeW(CT_CTYPE1, units, length, types)) return false;
  return (types[0] & (C1_ALPHA | C1_DIGIT)) != 0;
}

char32_t UpperCase(char32_t character) {
  wchar_t units[2];
  const int length = ToUtf16(character, units);
  ::CharUpperBuffW(units, static_cast<DWORD>(length));
  // The upper-casing is done in place and keeps the number of units, so length still tells whether
  // a pair has to be joined again.
  if (length == 1) return units[0];
  return 0x10000 + ((static_cast<char32_t>(units[0]) - 0xD800) << 10) +
         (static_cast<char32_t>(units[1]) - 0xDC00);
}

}  // namespace kestrane
