// SPDX-License-Identifier: MIT
// ADIF's bands by name and by frequency, and the EDI band table held to
// them.

#include "AdifBands.h"

#include <gtest/gtest.h>

#include "Adif3Enumerations.h"
#include "EdiHeaderLayout.h"
#include "BandName.h"

namespace kestrane {
namespace {

// Checks the ADIF band table from both sides: AdifBandNamed finds a band by its name and
// AdifBandOf by a frequency in hertz, and each gives a pointer into band data or nullptr when
// nothing fits. The other two tests hold the tables themselves to rules: the EDI bands must have
// names that ADIF knows, and kAdifBands must rise in frequency with gaps between neighbours. Where
// a band is expected, ASSERT_NE comes before the pointer is read, so that a missing band ends the
// test instead of crashing it.
TEST(AdifBandsTest, NamesInAnyCase) {
  for (const auto& [text, name] : std::initializer_list<std::pair<const char*, const char*>>{
           {"2m", "2m"}, {"2M", "2m"}, {"70CM", "70cm"}, {"1.25cm", "1.25cm"},
           {"1.25M", "1.25m"}, {"SubMM", "submm"}, {"2190m", "2190m"}}) {
    const TAdifBand* band = AdifBandNamed(text);
    ASSERT_NE(band, nullptr) << text;
    EXPECT_EQ(band->Name, name);
  }
  // The name is matched whole: "2m " and "2 m" show that blanks are not trimmed, and "70" that the
  // unit is needed.
  for (const char* none : {"", "2 m", "144 MHz", "70", "3mm", "2m "})
    EXPECT_EQ(AdifBandNamed(none), nullptr) << none;
}

TEST(AdifBandsTest, FrequenciesToTheEdgesOfTheirBands) {
  struct TCase {
    std::int64_t Hz;
    const char* Band;  // nullptr for none
  };
  // Both edges belong to the band: 54'000'000 Hz is still 6m, and one hertz more is 5m. Past
  // 148'000'000 Hz no band follows at once, so one hertz more gives nullptr.
  for (const TCase& c : std::initializer_list<TCase>{
           {50'000'000, "6m"},      {54'000'000, "6m"},          {54'000'001, "5m"},
           {70'000'000, "4m"},      {143'999'999, nullptr},      {144'000'000, "2m"},
           {144'174'000, "2m"},     {148'000'000, "2m"},         {148'000'001, nullptr},
           {432'200'000, "70cm"},   {1'296'200'000, "23cm"},     {2'320'200'000, "13cm"},
           {10'368'200'000, "3cm"}, {24'048'200'000, "1.25cm"},  {0, nullptr},
           {135'700, "2190m"},      {7'500'000'000'001, nullptr}}) {
    const TAdifBand* band = AdifBandOf(c.Hz);
    if (!c.Band) {
      EXPECT_EQ(band, nullptr) << c.Hz;
      continue;
    }
    ASSERT_NE(band, nullptr) << c.Hz;
    EXPECT_EQ(band->Name, c.Band) << c.Hz;
  }
}

TEST(AdifBandsTest, EveryBandOfTheEdiTableIsAnAdifBand) {
  for (const TEdiBand& band : kEdiBands) {
    // Entries without an EDI value are passed over, so their names need not be ADIF bands.
    if (band.Value.empty()) continue;
    EXPECT_NE(AdifBandNamed(band.Name), nullptr) << band.Name;
    EXPECT_TRUE(IsAdif3Band(band.Name)) << band.Name;
    EXPECT_EQ(BandName(band.Value), band.Name);
  }
}

TEST(AdifBandsTest, BandsInOrderOfFrequencyWithoutOverlap) {
  for (std::size_t k = 0; k < kAdifBands.size(); ++k) {
    EXPECT_LT(kAdifBands[k].LowHz, kAdifBands[k].HighHz) << kAdifBands[k].Name;
    if (k > 0) {
      // Strictly less, because both edges are inclusive: a shared edge would put one frequency in
      // two bands.
      EXPECT_LT(kAdifBands[k - 1].HighHz, kAdifBands[k].LowHz) << kAdifBands[k].Name;
    }
  }
}

}  // namespace
}  // namespace kestrane
