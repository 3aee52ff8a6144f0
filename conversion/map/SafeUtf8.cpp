// SPDX-License-Identifier: MIT
#include "SafeUtf8.h"

#include <cstdint>

namespace kestrane {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252's characters for the bytes 0x80 to 0x9F; 0 where it has none.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0};

char32_t Windows1252(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char32_t character = kWindows1252High[byte - 0x80];
  return character == 0 ? kReplacement : character;
}

// The length of the valid UTF-8 sequence of more than one byte at the
// start of text, and its character into character; 0 where none starts
// there.
std::size_t Utf8Sequence(std::string_view text, char32_t& character) {
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  char32_t least;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, least = 0x80, character = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, least = 0x800, character = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, least = 0x10000, character = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t at = 1; at < length; ++at) {
    if ((byte(at) & 0xC0) != 0x80) return 0;
    character = character << 6 | (byte(at) & 0x3F);
  }
  // Overlong forms, surrogates and what lies past U+10FFFF are not UTF-8.
  if (character < least || (character >= 0xD800 && character <= 0xDFFF) ||
      character > 0x10FFFF)
    return 0;
  return length;
}

// What XML 1.0 takes, less the control characters it allows but a picture
// cannot show, and the noncharacters.
char32_t Shown(char32_t character) {
  if (character == '\t') return ' ';
  if (character < 0x20 || (character >= 0x7F && character <= 0x9F)) return kReplacement;
  if ((character >= 0xFDD0 && character <= 0xFDEF) || (character & 0xFFFE) == 0xFFFE)
    return kReplacement;
  return character;
}

void AppendUtf8(std::string& to, char32_t character) {
  const auto put = [&to](std::uint32_t byte) { to.push_back(static_cast<char>(byte)); };
  if (character < 0x80) {
    put(character);
  } else if (character < 0x800) {
    put(0xC0 | character >> 6), put(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    put(0xE0 | character >> 12), put(0x80 | (character >> 6 & 0x3F)),
        put(0x80 | (character & 0x3F));
  } else {
    put(0xF0 | character >> 18), put(0x80 | (character >> 12 & 0x3F)),
        put(0x80 | (character >> 6 & 0x3F)), put(0x80 | (character & 0x3F));
  }
}

}  // namespace

std::string SafeUtf8(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  while (!text.empty()) {
    char32_t character;
    std::size_t length = Utf8Sequence(text, character);
    if (length == 0) {
      character = Windows1252(static_cast<unsigned char>(text[0]));
      length = 1;
    }
    AppendUtf8(safe, Shown(character));
    text.remove_prefix(length);
  }
  return safe;
}

}  // namespace kestrane
