// SPDX-License-Identifier: MIT
#include "AccessKeys.h"

#include <set>

#include "Platform.h"

namespace kestrane {

namespace {

// The character at text[at] and the bytes it takes. A byte that starts no
// well-formed sequence stands for itself.
std::pair<char32_t, size_t> Decode(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // The lead byte's high bits give the length; 0 marks a continuation byte or one from 0xF8 up.
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return {lead, 1};
  // The mask keeps the lead's payload bits: for C3 A4, 0xC3 & 0x1F is 3, and (3 << 6) | 0x24 gives
  // 0xE4.
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {lead, 1};
    character = (character << 6) | (byte(at + i) & 0x3F);
  }
  return {character, length};
}

}  // namespace

char32_t AccessKey(std::string_view caption) {
  // Stopping one short leaves a trailing "&" unmarked, and adding to i keeps an empty caption from
  // wrapping the size.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return UpperCase(Decode(caption, i + 1).first);
    ++i;
  }
  return 0;
}

std::vector<std::string> WithAccessKeys(const std::vector<std::string>& captions) {
  // Marked keys are gathered from every caption first, so an earlier caption cannot be given a key
  // that a later sibling marks.
  std::set<char32_t> used;
  for (const std::string& caption : captions)
    if (const char32_t key = AccessKey(caption)) used.insert(key);
  std::vector<std::string> shown;
  shown.reserve(captions.size());
  for (const std::string& caption : captions) {
    if (caption == "-") {
      // A separator with a text would show as a titled section.
      shown.emplace_back();
      continue;
    }
    std::string text = caption;
    if (AccessKey(text) == 0) {
      for (size_t i = 0; i < text.size();) {
        if (text[i] == '&') {  // a literal "&&"
          i += 2;
          continue;
        }
        const auto [character, length] = Decode(text, i);
        const char32_t key = UpperCase(character);
        // With "&Options" as a sibling, "Open" finds O taken and becomes "O&pen".
        if (IsLetterOrDigit(character) && !used.contains(key)) {
          used.insert(key);
          text.insert(i, 1, '&');
          break;
        }
        // Steps by whole characters, so "&" never lands inside a UTF-8 sequence.
        i += length;
      }
    }
    shown.push_back(std::move(text));
  }
  return shown;
}

}  // namespace kestrane
