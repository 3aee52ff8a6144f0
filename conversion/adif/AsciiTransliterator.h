#pragma once

// Texts made printable ASCII, as ADIF strings must be.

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
// needs it and then kept for the thread, shared by every TAsciiTransliterator:
// texts that are ASCII already cost nothing, and later runs nothing more.
class TAsciiTransliterator {
 public:
  // The printable ASCII form of text; valid until the next call. Throws
  // std::runtime_error when ICU cannot make its transliterator.
  std::string_view Transliterate(std::string_view text);

 private:
  std::string result_;
};

}  // namespace kestrane
