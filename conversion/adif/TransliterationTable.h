// SPDX-License-Identifier: MIT
#pragma once

// The table that makes texts ASCII: for each character of the blocks that
// European names use, what ICU's "Any-Latin; Latin-ASCII" makes of it, and
// the pairs of characters where ICU's result depends on the neighbour. It is
// generated from ICU on Linux (GenerateTransliterationTable.cpp, `make
// transliteration-table`) and compiled into every build, so that no build
// needs ICU at run time and all give the same bytes (doc/transliteration.md).

#include <span>

namespace kestrane {

// What one character becomes on its own, printable ASCII.
struct TTransliterationSingle {
  char32_t CodePoint;
  const char* Ascii;
  // A dropped mark (below) that follows this character is dropped, as ICU
  // drops a combining accent after a letter.
  bool CarriesMarks;
  // A combining mark, dropped after a character that carries marks or after
  // another dropped mark.
  bool DroppedMark;
  // The class this character has as the neighbour of another, after it
  // (ClassAsNext) or before it (ClassAsPrevious); 0 for none. Characters
  // of one class change their neighbours alike: every lowercase letter
  // makes "Θ" "Th" rather than "TH".
  unsigned short ClassAsNext, ClassAsPrevious;
};

// What a character becomes next to a neighbour of a class.
struct TTransliterationContext {
  char32_t CodePoint;
  unsigned short NeighbourClass;
  const char* Ascii;
};

// Two neighbours that ICU transliterates otherwise than the singles and
// the contexts can say: "ΓΓ" is "NG".
struct TTransliterationPair {
  char32_t First, Second;
  const char* Ascii;
};

// The scheme, exact on every single and every pair of the generator's
// domain: a pair of the table stands for its two characters; otherwise a
// dropped mark after a character that carries marks vanishes; otherwise a
// character becomes its text before the next character's class, else its
// text after the previous character's class, else its single's text.
struct TTransliterationTable {
  // Sorted by code point. A character outside it stands for itself when it
  // is printable ASCII and is '?' otherwise.
  std::span<const TTransliterationSingle> Singles;
  // Sorted by code point, then class: a character before one of the
  // class's (ClassAsNext), and after one (ClassAsPrevious).
  std::span<const TTransliterationContext> Before, After;
  // Sorted by first, then second character.
  std::span<const TTransliterationPair> Pairs;
};

// The table compiled into the programs.
const TTransliterationTable& CompiledTransliterationTable();

}  // namespace kestrane
