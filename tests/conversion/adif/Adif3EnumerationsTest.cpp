// SPDX-License-Identifier: MIT
// The ADIF 3.1.4 bands and modes, held against the names the EDI reader
// gives.

#include "Adif3Enumerations.h"

#include <gtest/gtest.h>

#include "EdiFields.h"
#include "BandName.h"

namespace kestrane {
namespace {

TEST(Adif3EnumerationsTest, EveryModeCodeHasItsAdifModeOrNone) {
  struct TCase {
    std::string_view Code, Name, Adif;
  } const cases[] = {
      {"0", "NONE", ""},     {"1", "SSB", "SSB"},   {"2", "CW", "CW"},
      {"3", "SSB/CW", "SSB"}, {"4", "CW/SSB", "CW"}, {"5", "AM", "AM"},
      {"6", "FM", "FM"},     {"7", "RTTY", "RTTY"}, {"8", "SSTV", "SSTV"},
      {"9", "ATV", "ATV"},   {"", "NONE", ""},      {"10", "", ""},
      {"-1", "", ""},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ModeName(c.Code), c.Name) << c.Code;
    EXPECT_EQ(Adif3Mode(ModeName(c.Code)), c.Adif) << c.Code;
  }
  EXPECT_EQ(Adif3Mode("ssb"), "") << "the reader's names are capitals";
}

TEST(Adif3EnumerationsTest, EveryBandTheReaderNamesIsAnAdifBand) {
  for (const std::string_view value :
       {"50 MHz", "70 MHz", "144 MHz", "432 MHz", "1,3 GHz", "2,3 GHz", "3,4 GHz", "5,7 GHz",
        "10 GHz", "24 GHz", "47 GHz", "76 GHz", "120 GHz", "144 GHz", "248 GHz"}) {
    ASSERT_FALSE(BandName(value).empty()) << value;
    EXPECT_TRUE(IsAdif3Band(BandName(value))) << value << " " << BandName(value);
  }
  // The unknown band, and names that are not in the enumeration.
  for (const std::string_view band : {"?", "", "2", "m", "1,25cm", "1.2cm", "2 m", "70 cm", "3mm"})
    EXPECT_FALSE(IsAdif3Band(band)) << band;
  // Bands beyond the EDI table, compared without regard to case.
  for (const std::string_view band : {"2190m", "160m", "8m", "5m", "1.25m", "33cm", "SUBMM", "70CM"})
    EXPECT_TRUE(IsAdif3Band(band)) << band;
}

}  // namespace
}  // namespace kestrane
