#include "AsciiTransliterator.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace kestrane {

namespace {

bool IsPrintable(UChar32 c) { return c >= 32 && c <= 126; }

// Any script to Latin letters, then Latin letters with marks to plain ones.
constexpr const char* kTransliteratorId = "Any-Latin; Latin-ASCII";

}  // namespace

struct TAsciiTransliterator::TIcu {
  std::unique_ptr<icu::Transliterator> Transliterator;
};

bool IsPrintableAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return IsPrintable(c); });
}

TAsciiTransliterator::TAsciiTransliterator() = default;
TAsciiTransliterator::~TAsciiTransliterator() = default;

std::string_view TAsciiTransliterator::Transliterate(std::string_view text) {
  if (!icu_) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(icu::Transliterator::createInstance(
        kTransliteratorId, UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !transliterator)
      throw std::runtime_error(std::string("ICU cannot make its transliterator: ") +
                               u_errorName(status));
    icu_ = std::make_unique<TIcu>(TIcu{std::move(transliterator)});
  }

  // Decode the UTF-8 byte by byte: U8_NEXT would swallow a broken
  // sequence's bytes as one, but every stray byte is to become one '?'.
  icu::UnicodeString unicode;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t at = 0; at < length;) {
    const std::int32_t start = at;
    UChar32 c;
    U8_NEXT(bytes, at, length, c);
    if (c < 0) {
      unicode.append(static_cast<UChar>(u'?'));
      at = start + 1;
    } else {
      unicode.append(c);
    }
  }
  icu_->Transliterator->transliterate(unicode);

  result_.clear();
  for (std::int32_t at = 0; at < unicode.length();) {
    const UChar32 c = unicode.char32At(at);
    result_ += IsPrintable(c) ? static_cast<char>(c) : '?';
    at += U16_LENGTH(c);
  }
  return result_;
}

}  // namespace kestrane
