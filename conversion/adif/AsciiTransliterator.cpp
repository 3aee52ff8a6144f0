// SPDX-License-Identifier: MIT
#include "AsciiTransliterator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>

#include "ByteWords.h"

namespace kestrane {

namespace {

// Decodes UTF-8 into code points and rewrites them as printable ASCII by binary searches in a
// sorted table. Transliterate decodes the whole text first, since a character's text can depend on
// either neighbour, and then walks it once. A pair's text wins, then a context with the next
// character, then one with the previous, then the character's single, then the character itself or
// '?'. Both buffers are members, cleared at each call. IsPrintableAscii works apart from this, on
// words of eight bytes.
bool IsPrintable(char32_t c) { return c >= 32 && c <= 126; }

constexpr std::uint64_t kBlanks = ' ' * kByteOnes;

bool HasUnprintable(std::uint64_t word) { return BytesOutside<' ', '~'>(word) != 0; }

// The code point that starts at text[at], at moved past it. A byte that does
// not start a well-formed UTF-8 sequence (Unicode's table 3-7: no overlong
// forms, no surrogates, nothing past U+10FFFF) is a '?' by itself, so that
// every stray byte becomes one '?'.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  // Past the end this gives 0, below every lower limit, so a sequence cut off by the end fails the
  // range test.
  const auto byte = [&](std::size_t k) {
    return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
  };
  const unsigned lead = byte(at);
  std::size_t length = 1;
  // The limits of the second byte, which the leads E0, ED, F0 and F4 narrow; the loop widens them
  // again for later bytes.
  unsigned low = 0x80, high = 0xBF;
  char32_t c = lead;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else if (lead >= 0x80) {
    ++at;
    return U'?';
  }
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned next = byte(at + k);
    if (next < low || next > high) {
      // Only the lead is passed over, and the bytes after it are tried afresh: E2 82 at the end of
      // a text gives two '?'.
      ++at;
      return U'?';
    }
    c = c << 6 | (next & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  at += length;
  return c;
}

const TTransliterationSingle* FindSingle(const TTransliterationTable& table, char32_t c) {
  const auto found = std::lower_bound(
      table.Singles.begin(), table.Singles.end(), c,
      [](const TTransliterationSingle& single, char32_t key) { return single.CodePoint < key; });
  return found != table.Singles.end() && found->CodePoint == c ? &*found : nullptr;
}

const TTransliterationPair* FindPair(const TTransliterationTable& table, char32_t first,
                                     char32_t second) {
  const auto key = std::tie(first, second);
  const auto found = std::lower_bound(
      table.Pairs.begin(), table.Pairs.end(), key,
      [](const TTransliterationPair& pair, const auto& k) {
        return std::tie(pair.First, pair.Second) < k;
      });
  return found != table.Pairs.end() && std::tie(found->First, found->Second) == key ? &*found
                                                                                     : nullptr;
}

// c's text next to a neighbour of class neighbourClass, or null.
const char* FindContext(std::span<const TTransliterationContext> contexts, char32_t c,
                        unsigned short neighbourClass) {
  // Class 0 stands for a neighbour without a class, so there is nothing to search for.
  if (neighbourClass == 0) return nullptr;
  const auto key = std::tie(c, neighbourClass);
  const auto found = std::lower_bound(
      contexts.begin(), contexts.end(), key, [](const TTransliterationContext& context, const auto& k) {
        return std::tie(context.CodePoint, context.NeighbourClass) < k;
      });
  return found != contexts.end() && std::tie(found->CodePoint, found->NeighbourClass) == key
             ? found->Ascii
             : nullptr;
}

}  // namespace

bool IsPrintableAscii(std::string_view text) {
  // Eight bytes at a time (ByteWords.h).
  const auto word = [](const char* bytes) {
    std::uint64_t w;
    std::memcpy(&w, bytes, 8);
    return w;
  };
  const auto half = [](const char* bytes) {
    std::uint32_t w;
    std::memcpy(&w, bytes, 4);
    return std::uint64_t{w};
  };
  const char* at = text.data();
  std::size_t size = text.size();
  if (size >= 8) {
    // Stops with one to eight bytes left, so the last word can end at the text's end: for 13 bytes
    // it covers bytes 5 to 12.
    for (; size > 8; at += 8, size -= 8)
      if (HasUnprintable(word(at))) return false;
    // The last eight, some of them checked already.
    return !HasUnprintable(word(at + size - 8));
  }
  // Fewer than eight, read so as to cover each, with blanks for the rest.
  std::uint64_t w = kBlanks;
  // Two reads of four bytes overlap: a text of six is read as bytes 0 to 3 and 2 to 5. Shorter
  // texts put their first, middle and last byte in the low three places, a single byte three
  // times. An empty text stays all blanks and passes.
  if (size >= 4)
    w = half(at) | half(at + size - 4) << 32;
  else if (size > 0)
    w = (kBlanks << 24) | std::uint64_t{static_cast<unsigned char>(at[0])} |
        std::uint64_t{static_cast<unsigned char>(at[size / 2])} << 8 |
        std::uint64_t{static_cast<unsigned char>(at[size - 1])} << 16;
  return !HasUnprintable(w);
}

TAsciiTransliterator::TAsciiTransliterator()
    : TAsciiTransliterator(CompiledTransliterationTable()) {}

TAsciiTransliterator::TAsciiTransliterator(const TTransliterationTable& table) : table_(&table) {}

std::string_view TAsciiTransliterator::Transliterate(std::string_view text) {
  codePoints_.clear();
  for (std::size_t at = 0; at < text.size();) codePoints_ += NextCodePoint(text, at);

  // The scheme of TransliterationTable.h.
  result_.clear();
  const std::size_t count = codePoints_.size();
  const auto singleAt = [&](std::size_t k) {
    return k < count ? FindSingle(*table_, codePoints_[k]) : nullptr;
  };
  bool carrying = false;
  const TTransliterationSingle* previous = nullptr;
  const TTransliterationSingle* single = singleAt(0);
  for (std::size_t k = 0; k < count;) {
    const char32_t c = codePoints_[k];
    const TTransliterationSingle* next = singleAt(k + 1);
    if (next) {
      // A pair is looked up only when its second character has a single, so the table must hold
      // one for it.
      if (const TTransliterationPair* pair = FindPair(*table_, c, next->CodePoint)) {
        result_ += pair->Ascii;
        // The pair's text covers both characters, so a mark that follows vanishes if the second is
        // itself such a mark or carries marks.
        carrying = next->CarriesMarks || next->DroppedMark;
        previous = next;
        k += 2;
        single = singleAt(k);
        continue;
      }
    }
    // A mark that vanishes leaves carrying as it was, so a whole run of marks disappears after one
    // letter. With nothing to carry it, the mark gets a text like any other character.
    if (!(single && carrying && single->DroppedMark)) {
      const char* ascii = next ? FindContext(table_->Before, c, next->ClassAsNext) : nullptr;
      if (!ascii && previous) ascii = FindContext(table_->After, c, previous->ClassAsPrevious);
      if (!ascii && single) ascii = single->Ascii;
      if (ascii)
        result_ += ascii;
      else
        result_ += IsPrintable(c) ? static_cast<char>(c) : '?';
      carrying = single && single->CarriesMarks;
    }
    previous = single;
    single = next;
    ++k;
  }
  return result_;
}

}  // namespace kestrane
