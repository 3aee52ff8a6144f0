// SPDX-License-Identifier: MIT
#include "IcuTransliterationTable.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "AsciiTransliterator.h"

namespace kestrane {

namespace {

// Builds the transliteration table from ICU's own results and holds a table against ICU. The
// constructor asks ICU for each covered character alone, runs TAsciiTransliterator with these
// singles over the pairs of the pair domain, and stores what ICU does otherwise as contexts and
// pairs. DifferencesFromIcu compares a table with ICU on the same characters and pairs. The blocks
// must stay in ascending order without overlap, since the singles and the pair domain take their
// order from them and both are searched by halving.
constexpr TCodeBlock kBlocks[] = {
    {0x0080, 0x00FF, "Latin-1 Supplement"},
    {0x0100, 0x017F, "Latin Extended-A"},
    {0x0180, 0x024F, "Latin Extended-B"},
    {0x0250, 0x02AF, "IPA Extensions"},
    {0x02B0, 0x02FF, "Spacing Modifier Letters"},
    {0x0300, 0x036F, "Combining Diacritical Marks"},
    {0x0370, 0x03FF, "Greek and Coptic"},
    {0x0400, 0x04FF, "Cyrillic"},
    {0x0500, 0x052F, "Cyrillic Supplement"},
    {0x1E00, 0x1EFF, "Latin Extended Additional"},
    {0x1F00, 0x1FFF, "Greek Extended", false},
    {0x2000, 0x206F, "General Punctuation"},
    {0x2070, 0x209F, "Superscripts and Subscripts"},
    {0x20A0, 0x20CF, "Currency Symbols"},
    {0x2100, 0x214F, "Letterlike Symbols"},
    {0x2150, 0x218F, "Number Forms"},
    {0x2C60, 0x2C7F, "Latin Extended-C"},
    {0xA720, 0xA7FF, "Latin Extended-D"},
    {0xFB00, 0xFB06, "Alphabetic Presentation Forms (the Latin ligatures)"},
};

// ICU transliterators must not be shared between threads unsynchronised.
const icu::Transliterator& ThreadTransliterator() {
  // Made at the thread's first call. If that throws, the variable stays uninitialised and the next
  // call tries again.
  thread_local const std::unique_ptr<icu::Transliterator> transliterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createInstance(
        "Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !made)
      throw std::runtime_error(std::string("ICU cannot make its transliterator: ") +
                               u_errorName(status));
    return made;
  }();
  return *transliterator;
}

bool IsPrintable(char32_t c) { return c >= 32 && c <= 126; }

// This must equal what Transliterate writes for a character without a single, because the
// constructor leaves out characters whose ICU text is the same as this.
std::string Default(char32_t c) { return IsPrintable(c) ? std::string(1, char(c)) : "?"; }

// The mark held after each character to learn whether it carries marks.
constexpr char32_t kAcute = 0x0301;

}  // namespace

std::span<const TCodeBlock> TransliterationBlocks() { return kBlocks; }

std::string IcuTransliteration(std::u32string_view text) {
  icu::UnicodeString unicode;
  for (const char32_t c : text) unicode.append(static_cast<UChar32>(c));
  ThreadTransliterator().transliterate(unicode);
  std::string printable;
  // ICU's text is UTF-16: a character beyond U+FFFF takes two units but is read as one and becomes
  // one '?'.
  for (std::int32_t at = 0; at < unicode.length();) {
    const UChar32 c = unicode.char32At(at);
    printable += IsPrintable(static_cast<char32_t>(c)) ? static_cast<char>(c) : '?';
    at += U16_LENGTH(c);
  }
  return printable;
}

// Ascending, as the constructor's binary search needs. ASCII control characters, unassigned code
// points and unpaired blocks stay out; the work grows with the square of this list.
std::vector<char32_t> TransliterationPairDomain() {
  std::vector<char32_t> domain;
  for (char32_t c = 32; c <= 126; ++c) domain.push_back(c);
  for (const TCodeBlock& block : kBlocks)
    for (char32_t c = block.First; c <= block.Last && block.Paired; ++c)
      if (u_charType(static_cast<UChar32>(c)) != U_UNASSIGNED) domain.push_back(c);
  return domain;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string utf8;
  for (const char32_t c : text) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      // U+017D, for example, gives C5 BD: 0xC0 | 5, then 0x80 | 0x3D.
      utf8 += static_cast<char>(0xC0 | c >> 6);
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += static_cast<char>(0xE0 | c >> 12);
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | c >> 18);
      utf8 += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

// An empty result means agreement on each covered character and each pair of the domain; longer
// texts are not compared. Single characters come first in the result.
std::vector<std::u32string> DifferencesFromIcu(const TTransliterationTable& table) {
  std::vector<std::u32string> texts;
  for (char32_t c = 0; c < 0x80; ++c) texts.push_back(std::u32string(1, c));
  for (const TCodeBlock& block : kBlocks)
    for (char32_t c = block.First; c <= block.Last; ++c) texts.push_back(std::u32string(1, c));
  std::vector<std::u32string> differences;
  TAsciiTransliterator transliterator(table);
  const auto check = [&](const std::u32string& text) {
    if (transliterator.Transliterate(EncodeUtf8(text)) != IcuTransliteration(text))
      differences.push_back(text);
  };
  for (const std::u32string& text : texts) check(text);
  const std::vector<char32_t> domain = TransliterationPairDomain();
  for (const char32_t first : domain)
    for (const char32_t second : domain) check({first, second});
  return differences;
}

// The table holds bare pointers to these texts, so texts_ must keep each string in place and
// unchanged while the table is in use. The texts are printable ASCII, so no NUL cuts one short.
const char* TIcuTransliterationTable::Keep(std::string text) {
  return texts_.emplace_back(std::move(text)).c_str();
}

TIcuTransliterationTable::TIcuTransliterationTable() {
  const std::vector<char32_t> domain = TransliterationPairDomain();
  const auto inDomain = [&](char32_t c) {
    return std::binary_search(domain.begin(), domain.end(), c);
  };
  // Each character alone; whether a combining acute after it vanishes; and,
  // for a combining mark, whether it vanishes after an "a".
  std::vector<char32_t> covered;
  for (char32_t c = 0; c < 0x80; ++c) covered.push_back(c);
  for (const TCodeBlock& block : kBlocks)
    for (char32_t c = block.First; c <= block.Last; ++c) covered.push_back(c);
  for (const char32_t c : covered) {
    const std::string single = IcuTransliteration(std::u32string(1, c));
    // Outside the pair domain both flags stay false, as no pair with such a character is examined.
    const bool carries =
        inDomain(c) && IcuTransliteration(std::u32string{c, kAcute}) == single;
    const auto type = u_charType(static_cast<UChar32>(c));
    const bool dropped = inDomain(c) &&
                         (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK) &&
                         IcuTransliteration(std::u32string{U'a', c}) == "a";
    if (single != Default(c) || carries || dropped)
      singles_.push_back({c, Keep(single), carries, dropped, 0, 0});
  }
  // Contexts and pairs are still empty, so singlesOnly shows what the singles alone give. It
  // points to table_ itself, which must not change until the loop over the pairs is done.
  table_.Singles = singles_;

  // Every pair the singles get wrong: a text for the first before the
  // second when ICU's result ends with what the second gives, else a text
  // for the second after the first when it starts with what the first
  // gives, else a pair.
  using TNeighbours = std::map<char32_t, std::string>;
  std::map<char32_t, TNeighbours> beforeNext, afterPrevious;
  std::map<std::pair<char32_t, char32_t>, std::string> whole;
  TAsciiTransliterator singlesOnly(table_);
  for (const char32_t first : domain) {
    // Copied, because the next call of Transliterate overwrites the text behind the view.
    const std::string alone(singlesOnly.Transliterate(EncodeUtf8(std::u32string(1, first))));
    for (const char32_t second : domain) {
      const std::u32string pair{first, second};
      const std::string icu = IcuTransliteration(pair);
      const std::string_view ours = singlesOnly.Transliterate(EncodeUtf8(pair));
      if (ours == icu) continue;
      const std::string_view secondAfter = ours.substr(alone.size());
      // Say alone is "x" and ours is "xy". ICU's "zy" gives the first character "z" before the
      // second, "xz" gives the second "z" after the first, and "zw" becomes a pair. When the
      // second adds nothing, secondAfter is empty, which ends any text, so the first takes ICU's
      // whole result.
      if (icu.ends_with(secondAfter))
        beforeNext[second][first] = icu.substr(0, icu.size() - secondAfter.size());
      else if (icu.starts_with(alone))
        afterPrevious[first][second] = icu.substr(alone.size());
      else
        whole[{first, second}] = icu;
    }
  }

  // Neighbours that change the same characters into the same texts make a
  // class; each class's texts become contexts.
  const auto classify = [&](const std::map<char32_t, TNeighbours>& byNeighbour,
                            std::vector<TTransliterationContext>& contexts) {
    // The key is a neighbour's whole set of texts, so one differing text makes another class.
    // Numbers start at 1, as 0 means no class.
    std::map<TNeighbours, unsigned short> classes;
    std::map<char32_t, unsigned short> classOf;
    for (const auto& [neighbour, texts] : byNeighbour) {
      const auto [at, added] =
          classes.emplace(texts, static_cast<unsigned short>(classes.size() + 1));
      // With a 16-bit unsigned short, the 65536th class would wrap to 0.
      if (at->second == 0) throw std::runtime_error("too many classes of neighbours");
      classOf[neighbour] = at->second;
      if (added)
        for (const auto& [c, text] : texts) contexts.push_back({c, at->second, Keep(text)});
    }
    // The texts were added class by class, but FindContext searches by code point first and class
    // second.
    std::sort(contexts.begin(), contexts.end(), [](const auto& a, const auto& b) {
      return std::tie(a.CodePoint, a.NeighbourClass) < std::tie(b.CodePoint, b.NeighbourClass);
    });
    return classOf;
  };
  const std::map<char32_t, unsigned short> asNext = classify(beforeNext, before_);
  const std::map<char32_t, unsigned short> asPrevious = classify(afterPrevious, after_);
  // The map's order, first character and then second, is the one FindPair searches by.
  for (const auto& [characters, text] : whole)
    pairs_.push_back({characters.first, characters.second, Keep(text)});

  // Every neighbour with a class and every character of a pair needs its
  // single.
  std::map<char32_t, TTransliterationSingle> singles;
  // The map brings the singles added below into code point order, which FindSingle needs, and its
  // references stay valid as it grows.
  for (const TTransliterationSingle& single : singles_) singles[single.CodePoint] = single;
  const auto single = [&](char32_t c) -> TTransliterationSingle& {
    const auto [at, added] = singles.try_emplace(c);
    // The added single repeats the default text, so the character's own output does not change. It
    // holds the class, and lets Transliterate find a pair that ends with this character.
    if (added) at->second = {c, Keep(Default(c)), false, false, 0, 0};
    return at->second;
  };
  for (const auto& [c, k] : asNext) single(c).ClassAsNext = k;
  for (const auto& [c, k] : asPrevious) single(c).ClassAsPrevious = k;
  for (const TTransliterationPair& pair : pairs_) {
    single(pair.First);
    single(pair.Second);
  }
  singles_.clear();
  for (const auto& [c, s] : singles) singles_.push_back(s);

  // Set last, because refilling singles_ and growing the other vectors can move the storage that
  // the table refers to.
  table_ = {singles_, before_, after_, pairs_};
}

}  // namespace kestrane
