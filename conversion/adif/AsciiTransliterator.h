// SPDX-License-Identifier: MIT
#pragma once

// Texts made printable ASCII, as ADIF strings must be.

#include <string>
#include <string_view>

#include "TransliterationTable.h"

namespace kestrane {

// True when every byte of text is a printable ASCII character, 32 to 126.
bool IsPrintableAscii(std::string_view text);

// Turns texts into printable ASCII: valid UTF-8 is transliterated by a table
// made from ICU's "Any-Latin; Latin-ASCII" (TransliterationTable.h:
// "Žilina" -> "Zilina", "Москва" -> "Moskva"); a byte that is not part of
// valid UTF-8 (a Windows code page letter, say), a control character and a
// character the table does not turn into ASCII become '?'.
class TAsciiTransliterator {
 public:
  // With the table compiled into the programs.
  TAsciiTransliterator();
  // With another table, as the table's generator tries one out.
  explicit TAsciiTransliterator(const TTransliterationTable& table);

  // The printable ASCII form of text; valid until the next call.
  std::string_view Transliterate(std::string_view text);

 private:
  const TTransliterationTable* table_;
  std::u32string codePoints_;
  std::string result_;
};

}  // namespace kestrane
