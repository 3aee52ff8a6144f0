// SPDX-License-Identifier: MIT
#pragma once

// The transliteration table made from ICU: the logic of the table's
// generator, which the table's test runs again. Only the generator and the
// tests link ICU; the programs carry the table it made.

#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "TransliterationTable.h"

namespace kestrane {

// A Unicode block the table covers.
struct TCodeBlock {
  char32_t First, Last;
  const char* Name;
  // Whether its characters' pairs are held against ICU. Polytonic Greek's
  // are not: modern Greek names are written without its breathings, which
  // ICU moves across letters ("αἱ" -> "hai"), and its pairs would make most
  // of the table.
  bool Paired = true;
};

// The blocks of the letters, marks and punctuation that European names use.
std::span<const TCodeBlock> TransliterationBlocks();

// ICU's "Any-Latin; Latin-ASCII" on text, made printable as
// TAsciiTransliterator makes it: each code point of the result that is not
// printable ASCII becomes '?'. Throws std::runtime_error when ICU cannot make
// its transliterator.
std::string IcuTransliteration(std::u32string_view text);

// The characters whose pairs are held against ICU: printable ASCII and the
// assigned characters of the paired blocks.
std::vector<char32_t> TransliterationPairDomain();

// The characters of ASCII and of the blocks, and the pairs of the domain,
// that table transliterates otherwise than ICU.
std::vector<std::u32string> DifferencesFromIcu(const TTransliterationTable& table);

// text in UTF-8.
std::string EncodeUtf8(std::u32string_view text);

// The table: ICU on every character of the blocks alone, then on every pair
// of the domain, where the singles do not give what ICU gives, as contexts
// or pairs (TransliterationTable.h).
class TIcuTransliterationTable {
 public:
  TIcuTransliterationTable();
  TIcuTransliterationTable(const TIcuTransliterationTable&) = delete;
  TIcuTransliterationTable& operator=(const TIcuTransliterationTable&) = delete;

  const TTransliterationTable& Table() const { return table_; }

 private:
  const char* Keep(std::string text);

  std::deque<std::string> texts_;
  std::vector<TTransliterationSingle> singles_;
  std::vector<TTransliterationContext> before_, after_;
  std::vector<TTransliterationPair> pairs_;
  TTransliterationTable table_;
};

}  // namespace kestrane
