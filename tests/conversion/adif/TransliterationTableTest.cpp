// SPDX-License-Identifier: MIT
// The compiled transliteration table held against ICU, which only this test
// and the table's generator link.

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "AsciiTransliterator.h"
#include "EuropeanNames.h"
#include "IcuTransliterationTable.h"
#include "TransliterationTable.h"

namespace kestrane {
namespace {

TEST(TransliterationTableTest, TheCompiledTableIsTheOneIcuMakesNow) {
  // Fails when ICU or the generator changed since the table was made: `make
  // transliteration-table` makes it again.
  const TIcuTransliterationTable made;
  const TTransliterationTable& icu = made.Table();
  const TTransliterationTable& compiled = CompiledTransliterationTable();
  ASSERT_EQ(compiled.Singles.size(), icu.Singles.size());
  for (std::size_t k = 0; k < icu.Singles.size(); ++k) {
    const TTransliterationSingle &a = compiled.Singles[k], &b = icu.Singles[k];
    EXPECT_EQ(std::tie(a.CodePoint, a.CarriesMarks, a.DroppedMark, a.ClassAsNext,
                       a.ClassAsPrevious),
              std::tie(b.CodePoint, b.CarriesMarks, b.DroppedMark, b.ClassAsNext,
                       b.ClassAsPrevious))
        << k;
    EXPECT_STREQ(a.Ascii, b.Ascii) << k;
  }
  const auto sameContexts = [](std::span<const TTransliterationContext> compiledContexts,
                               std::span<const TTransliterationContext> icuContexts) {
    ASSERT_EQ(compiledContexts.size(), icuContexts.size());
    for (std::size_t k = 0; k < icuContexts.size(); ++k) {
      const TTransliterationContext &a = compiledContexts[k], &b = icuContexts[k];
      EXPECT_EQ(std::tie(a.CodePoint, a.NeighbourClass), std::tie(b.CodePoint, b.NeighbourClass))
          << k;
      EXPECT_STREQ(a.Ascii, b.Ascii) << k;
    }
  };
  sameContexts(compiled.Before, icu.Before);
  sameContexts(compiled.After, icu.After);
  ASSERT_EQ(compiled.Pairs.size(), icu.Pairs.size());
  for (std::size_t k = 0; k < icu.Pairs.size(); ++k) {
    const TTransliterationPair &a = compiled.Pairs[k], &b = icu.Pairs[k];
    EXPECT_EQ(std::tie(a.First, a.Second), std::tie(b.First, b.Second)) << k;
    EXPECT_STREQ(a.Ascii, b.Ascii) << k;
  }
}

TEST(TransliterationTableTest, EveryCharacterAndEveryPairIsWhatIcuMakesOfIt) {
  const std::vector<std::u32string> differences =
      DifferencesFromIcu(CompiledTransliterationTable());
  EXPECT_TRUE(differences.empty()) << differences.size() << " texts, the first "
                                   << EncodeUtf8(differences.front());
}

TEST(TransliterationTableTest, TheNamesTestExpectsWhatIcuMakesOfTheNames) {
  for (const TEuropeanName& name : kEuropeanNames) {
    std::u32string text;
    for (std::size_t at = 0; name.Name[at];) {
      // The names are valid UTF-8.
      const auto lead = static_cast<unsigned char>(name.Name[at]);
      const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      char32_t c = length == 1 ? lead : lead & (0x7F >> length);
      for (int k = 1; k < length; ++k) c = c << 6 | (name.Name[at + k] & 0x3F);
      text += c;
      at += length;
    }
    EXPECT_EQ(IcuTransliteration(text), name.Ascii) << name.Language << ": " << name.Name;
  }
}

// Words of letters of each language, where ICU and the table are compared
// whole: the table is exact on single letters and pairs, but ICU's rules
// may look further.
struct TAlphabet {
  const char* Language;
  std::u32string Letters;
  // Whether every word of three letters is compared: not in the Latin
  // alphabets, where most would be ASCII.
  bool EveryTriple = false;
};

std::vector<TAlphabet> Alphabets() {
  const std::u32string ascii = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return {
      {"Czech", ascii + U"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"},
      {"Slovak", ascii + U"áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ"},
      {"Polish", ascii + U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"},
      {"Hungarian", ascii + U"áéíóöőúüűÁÉÍÓÖŐÚÜŰ"},
      {"Croatian, Serbian Latin, Slovenian", ascii + U"čćđšžČĆĐŠŽ"},
      {"Romanian", ascii + U"ăâîșțşţĂÂÎȘȚŞŢ"},
      {"German, Dutch", ascii + U"äöüßẞÄÖÜĳĲëïË"},
      {"Nordic", ascii + U"åäæöøðþáéíóúýÅÄÆÖØÐÞÁÉÍÓÚÝ"},
      {"Baltic", ascii + U"ąčęėįšųūžāēģīķļņõäöüĄČĘĖĮŠŲŪŽĀĒĢĪĶĻŅÕÄÖÜ"},
      {"French, Spanish, Italian, Portuguese",
       ascii + U"àâæçéèêëîïôœùûüÿñáíóúãõìòÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸÑÁÍÓÚÃÕÌÒ"},
      {"Turkish", ascii + U"çğıöşüÇĞİÖŞÜ"},
      {"Bulgarian, Serbian and Russian Cyrillic",
       U"абвгдежзийклмнопрстуфхцчшщъьюяёыэђјљњћџєіїґ"
       U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯЁЫЭЂЈЉЊЋЏЄІЇҐ",
       true},
      {"Greek", U"αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋΐΰ"
                U"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΌΎΏΪΫ",
       true},
  };
}

struct TMatch {
  std::size_t Words = 0, Same = 0;
  std::vector<std::u32string> Examples;
};

void Compare(TMatch& match, const std::u32string& word, TAsciiTransliterator& transliterator) {
  ++match.Words;
  if (transliterator.Transliterate(EncodeUtf8(word)) == IcuTransliteration(word))
    ++match.Same;
  else if (match.Examples.size() < 5)
    match.Examples.push_back(word);
}

void Print(const char* language, const char* words, const TMatch& match) {
  std::string examples;
  for (const std::u32string& word : match.Examples) examples += " " + EncodeUtf8(word);
  std::printf("%s, %s: %zu of %zu match ICU (%.3f%%)%s\n", language, words, match.Same,
              match.Words, 100.0 * match.Same / match.Words, examples.c_str());
}

// Random words of four to twelve letters, as they come, in small letters,
// in capitals, and with a capital first.
TMatch RandomWords(const std::u32string& letters, std::mt19937& random,
                   TAsciiTransliterator& transliterator) {
  std::uniform_int_distribution<std::size_t> length(4, 12), letter(0, letters.size() - 1);
  TMatch match;
  for (int k = 0; k < 10000; ++k) {
    std::u32string word(length(random), U' '), lower, upper, title;
    for (char32_t& c : word) {
      c = letters[letter(random)];
      lower += static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
      upper += static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
    }
    title = upper.substr(0, 1) + lower.substr(1);
    for (const std::u32string& form : {word, lower, upper, title})
      Compare(match, form, transliterator);
  }
  return match;
}

TEST(TransliterationTableTest, WordsOfThreeLettersAndMoreMatchIcu) {
  // Every word of three letters of the alphabets that ask for it, and
  // random words of every alphabet.
  TAsciiTransliterator transliterator;
  std::mt19937 random(20261217);
  for (const TAlphabet& alphabet : Alphabets()) {
    const std::u32string& letters = alphabet.Letters;
    if (alphabet.EveryTriple) {
      TMatch triples;
      for (const char32_t a : letters)
        for (const char32_t b : letters)
          for (const char32_t c : letters) Compare(triples, {a, b, c}, transliterator);
      Print(alphabet.Language, "every three letters", triples);
      EXPECT_EQ(triples.Same, triples.Words) << alphabet.Language;
    }
    const TMatch words = RandomWords(letters, random, transliterator);
    Print(alphabet.Language, "random words", words);
    EXPECT_EQ(words.Same, words.Words) << alphabet.Language;
  }
}

TEST(TransliterationTableTest, PolytonicGreekDiffersFromIcuOnlyWhereAPairDoes) {
  // Polytonic Greek's pairs are left out of the table
  // (IcuTransliterationTable.h): how far its words stand from ICU is printed,
  // for doc/transliteration.md, and each word that differs must hold a pair
  // that differs.
  std::u32string letters;
  for (char32_t c = 0x1F00; c <= 0x1FFF; ++c)
    if (u_isalpha(static_cast<UChar32>(c))) letters += c;
  letters += U"αβγδεζηθικλμνξοπρσςτυφχψω";
  TAsciiTransliterator transliterator;
  std::mt19937 random(20261217);
  std::uniform_int_distribution<std::size_t> length(4, 12), letter(0, letters.size() - 1);
  TMatch words;
  for (int k = 0; k < 40000; ++k) {
    std::u32string word(length(random), U' ');
    for (char32_t& c : word) c = letters[letter(random)];
    const std::size_t same = words.Same;
    Compare(words, word, transliterator);
    if (words.Same > same) continue;
    bool pairDiffers = false;
    for (std::size_t at = 0; at + 1 < word.size() && !pairDiffers; ++at) {
      const std::u32string pair = word.substr(at, 2);
      pairDiffers = transliterator.Transliterate(EncodeUtf8(pair)) != IcuTransliteration(pair);
    }
    EXPECT_TRUE(pairDiffers) << EncodeUtf8(word);
  }
  Print("Polytonic Greek", "random words", words);
}

}  // namespace
}  // namespace kestrane
