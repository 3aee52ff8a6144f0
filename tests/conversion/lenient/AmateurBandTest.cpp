// SPDX-License-Identifier: MIT
#include "AmateurBand.h"

#include <gtest/gtest.h>

#include "BandName.h"

namespace kestrane {
namespace {

// Holds the two lookups together: a spelling BandName knows must give the same band through
// AmateurBandName. The list is written out by hand, so a new spelling is tried only once it is
// added here.
TEST(AmateurBandTest, EveryValueOfTheBandTableGivesItsBandAsAFrequency) {
  for (const char* value : {"50 MHz", "70 MHz", "144 MHz", "432 MHz", "1,3 GHz", "2,3 GHz",
                            "3,4 GHz", "5,7 GHz", "10 GHz", "24 GHz", "47 GHz", "76 GHz",
                            "120 GHz", "144 GHz", "248 GHz"}) {
    // Without this check, a value unknown to both functions would pass the comparison below as ""
    // against "".
    ASSERT_NE(BandName(value), "") << value;
    EXPECT_EQ(AmateurBandName(value), BandName(value)) << value;
  }
}

// A bare number counts as MHz, so "1296" and "1296.200 mhz" both give 23cm, and comma and point
// both mark decimals. An empty band means the value must be refused, as "145 kHz" is although
// "145" gives 2m.
TEST(AmateurBandTest, ReadsFrequenciesAndBandNamesAsLogsWriteThem) {
  const struct {
    const char* value;
    const char* band;
  } cases[] = {
      {"145 MHz", "2m"},     {"145", "2m"},          {"144", "2m"},
      {"432", "70cm"},       {"432MHz", "70cm"},     {"435 MHz", "70cm"},
      {"1.3 GHz", "23cm"},   {"1,2 GHz", "23cm"},    {"1296", "23cm"},
      {"1296.200 mhz", "23cm"}, {" 144 MHz ", "2m"}, {"2.4 GHz", "13cm"},
      {"2320", "13cm"},      {"5760 MHz", "6cm"},    {"10368 MHz", "3cm"},
      {"10.368 GHz", "3cm"}, {"24048", "1.25cm"},    {"122,25 GHz", "2.5mm"},
      {"50.150", "6m"},      {"70.2", "4m"},         {"2m", "2m"},
      {"70 CM", "70cm"},     {"1.25cm", "1.25cm"},   {"2.5MM", "2.5mm"},
      // No amateur band, or no frequency at all.
      {"100 MHz", ""},       {"1 GHz", ""},          {"", ""},
      {"145 kHz", ""},       {"MHz", ""},            {"1.2.3 GHz", ""},
      {"-144", ""},          {"2m/70cm", ""},        {".5 GHz", ""},
      {"99999999999999 GHz", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AmateurBandName(c.value), c.band) << c.value;
}

}  // namespace
}  // namespace kestrane
