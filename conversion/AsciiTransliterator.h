#pragma once

// Texts made printable ASCII, as ADIF strings must be.

#include <memory>
#include <string>
#include <string_view>

namespace kestrane {

// True when every byte of text is a printable ASCII character, 32 to 126.
bool IsPrintableAscii(std::string_view text);

// Turns texts into printable ASCII: valid UTF-8 is transliterated by ICU
// ("Žilina" -> "Zilina", "Москва" -> "Moskva"); a byte that is not part of
// valid UTF-8 (a Windows code page letter, say), a control character and
// whatever still is not ASCII after transliteration become '?'.
//
// ICU's transliterator is slow to make, so it is made at the first text that
// needs it and then kept: texts that are ASCII already cost nothing.
class TAsciiTransliterator {
 public:
  TAsciiTransliterator();
  ~TAsciiTransliterator();
  TAsciiTransliterator(const TAsciiTransliterator&) = delete;
  TAsciiTransliterator& operator=(const TAsciiTransliterator&) = delete;

  // The printable ASCII form of text; valid until the next call. Throws
  // std::runtime_error when ICU cannot make its transliterator.
  std::string_view Transliterate(std::string_view text);

 private:
  // ICU's transliterator, kept out of this header.
  struct TIcu;
  std::unique_ptr<TIcu> icu_;
  std::string result_;
};

}  // namespace kestrane
