// SPDX-License-Identifier: MIT
// European names made ASCII by the compiled table alone, without ICU: this
// test runs wherever the programs are built, Windows included.

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include "AsciiTransliterator.h"
#include "EuropeanNames.h"
#include "TransliterationTable.h"

namespace kestrane {
namespace {

TEST(AsciiNamesTest, NamesOfEveryLanguageBecomeWhatIcuMakesOfThem) {
  TAsciiTransliterator transliterator;
  for (const TEuropeanName& name : kEuropeanNames)
    EXPECT_EQ(transliterator.Transliterate(name.Name), name.Ascii)
        << name.Language << ": " << name.Name;
}

TEST(AsciiNamesTest, TheCompiledTableIsSortedAndPrintable) {
  // The transliterator looks its entries up by binary search.
  const TTransliterationTable& table = CompiledTransliterationTable();
  ASSERT_FALSE(table.Singles.empty());
  const auto printable = [](std::string_view text) { return IsPrintableAscii(text); };
  for (std::size_t k = 0; k < table.Singles.size(); ++k) {
    if (k > 0) {
      EXPECT_LT(table.Singles[k - 1].CodePoint, table.Singles[k].CodePoint) << k;
    }
    EXPECT_TRUE(printable(table.Singles[k].Ascii)) << k;
  }
  for (const auto contexts : {table.Before, table.After})
    for (std::size_t k = 0; k < contexts.size(); ++k) {
      if (k > 0) {
        EXPECT_LT(std::tie(contexts[k - 1].CodePoint, contexts[k - 1].NeighbourClass),
                  std::tie(contexts[k].CodePoint, contexts[k].NeighbourClass))
            << k;
      }
      EXPECT_NE(contexts[k].NeighbourClass, 0) << k;
      EXPECT_TRUE(printable(contexts[k].Ascii)) << k;
    }
  for (std::size_t k = 0; k < table.Pairs.size(); ++k) {
    if (k > 0) {
      EXPECT_LT(std::tie(table.Pairs[k - 1].First, table.Pairs[k - 1].Second),
                std::tie(table.Pairs[k].First, table.Pairs[k].Second))
          << k;
    }
    EXPECT_TRUE(printable(table.Pairs[k].Ascii)) << k;
  }
}

}  // namespace
}  // namespace kestrane
