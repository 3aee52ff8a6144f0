// SPDX-License-Identifier: MIT
#include "QuotedText.h"

#include <algorithm>

namespace kestrane {

namespace {

bool IsControlByte(char c) {
  // Plain char may be signed: without the cast a UTF-8 byte such as 0xC3 would be negative, and so
  // count as below 32.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}

}  // namespace

bool HoldsControlBytes(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsControlByte);
}

void AppendVisible(std::string& out, std::string_view text) {
  constexpr char kHexDigits[] = "0123456789abcdef";
  for (const char c : text) {
    if (!IsControlByte(c)) {
      out += c;
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    // The high four bits, then the low four: DEL, 127, gives 7 and 15, so "\x7f".
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 15];
  }
}

std::string VisibleText(std::string_view text) {
  std::string visible;
  visible.reserve(text.size());
  AppendVisible(visible, text);
  return visible;
}

void AppendQuoted(std::string& out, std::string_view head, std::size_t size) {
  out += '\'';
  // The limit counts characters before they are made visible, so 80 control bytes still yield 320.
  // Whether the note follows depends on size alone, since head may hold less than the whole value.
  AppendVisible(out, head.substr(0, std::min(size, kQuotedLimit)));
  if (size > kQuotedLimit) {
    out += "... (";
    out += std::to_string(size);
    out += " characters)";
  }
  out += '\'';
}

std::string Quoted(std::string_view head, std::size_t size) {
  std::string quoted;
  AppendQuoted(quoted, head, size);
  return quoted;
}

}  // namespace kestrane
