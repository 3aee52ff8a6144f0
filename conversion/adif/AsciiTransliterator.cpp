#include "AsciiTransliterator.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "ByteWords.h"

namespace kestrane {

namespace {

bool IsPrintable(UChar32 c) { return c >= 32 && c <= 126; }

constexpr std::uint64_t kBlanks = ' ' * kByteOnes;

bool HasUnprintable(std::uint64_t word) { return BytesOutside<' ', '~'>(word) != 0; }

// Any script to Latin letters, then Latin letters with marks to plain ones.
constexpr const char* kTransliteratorId = "Any-Latin; Latin-ASCII";

// ICU's transliterator, made at the first text that needs it and kept for
// the thread: making it takes a fifth of a millisecond or more, which every
// run would pay again. ICU transliterators must not be shared between threads
// unsynchronised, hence one per thread.
const icu::Transliterator& ThreadTransliterator() {
  thread_local const std::unique_ptr<icu::Transliterator> transliterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance(kTransliteratorId, UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !made)
      throw std::runtime_error(std::string("ICU cannot make its transliterator: ") +
                               u_errorName(status));
    return made;
  }();
  return *transliterator;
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
    for (; size > 8; at += 8, size -= 8)
      if (HasUnprintable(word(at))) return false;
    // The last eight, some of them checked already.
    return !HasUnprintable(word(at + size - 8));
  }
  // Fewer than eight, read so as to cover each, with blanks for the rest.
  std::uint64_t w = kBlanks;
  if (size >= 4)
    w = half(at) | half(at + size - 4) << 32;
  else if (size > 0)
    w = (kBlanks << 24) | std::uint64_t{static_cast<unsigned char>(at[0])} |
        std::uint64_t{static_cast<unsigned char>(at[size / 2])} << 8 |
        std::uint64_t{static_cast<unsigned char>(at[size - 1])} << 16;
  return !HasUnprintable(w);
}

std::string_view TAsciiTransliterator::Transliterate(std::string_view text) {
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
  ThreadTransliterator().transliterate(unicode);

  result_.clear();
  for (std::int32_t at = 0; at < unicode.length();) {
    const UChar32 c = unicode.char32At(at);
    result_ += IsPrintable(c) ? static_cast<char>(c) : '?';
    at += U16_LENGTH(c);
  }
  return result_;
}

}  // namespace kestrane
