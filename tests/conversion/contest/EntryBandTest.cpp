// SPDX-License-Identifier: MIT
// Frequencies, the bands that users name, and "PBand=" values.

#include "EntryBand.h"

#include <gtest/gtest.h>

#include "BandName.h"

namespace kestrane {
namespace {

// Texts are read as megahertz, so "144.174" gives 144'174'000 Hz. A comma serves as well as a
// point, and decimals past the sixth are dropped: "144.1740009" still gives 144'174'000.
TEST(EntryBandTest, FrequenciesInMhz) {
  struct TCase {
    const char* Text;
    std::int64_t Hz;  // -1 for none
  };
  for (const TCase& c : std::initializer_list<TCase>{
           {"144.174", 144'174'000}, {"144.174000", 144'174'000}, {" 432.2 ", 432'200'000},
           {"1296,2", 1'296'200'000}, {"10368", 10'368'000'000}, {"144", 144'000'000},
           {"144.", 144'000'000}, {"0.1357", 135'700}, {"144.1740009", 144'174'000},
           {"", -1}, {"abc", -1}, {"144.1.2", -1}, {"-144", -1}, {"144 MHz", -1},
           {".5", 500'000}, {"99999999999999999999", -1}}) {
    const std::optional<std::int64_t> hz = FrequencyHz(c.Text);
    // -1 can stand for "no frequency" since a text with a minus sign, such as "-144", is itself
    // turned down.
    EXPECT_EQ(hz.value_or(-1), c.Hz) << c.Text;
  }
}

TEST(EntryBandTest, BandsAsUsersNameThem) {
  for (const auto& [text, name] : std::initializer_list<std::pair<const char*, const char*>>{
           {"2m", "2m"}, {"2M", "2m"}, {"70cm", "70cm"}, {"144 MHz", "2m"},
           {"1,3 GHz", "23cm"}, {"144", "2m"}, {"432.2", "70cm"}, {" 23cm ", "23cm"},
           {"1296", "23cm"}, {"222", "1.25m"}, {"20m", "20m"}}) {
    const TAdifBand* band = BandNamed(text);
    // Stops here on a null band, which the next line would dereference.
    ASSERT_NE(band, nullptr) << text;
    EXPECT_EQ(band->Name, name) << text;
  }
  for (const char* none : {"", "2 meters", "145 MHz", "100", "?"})
    EXPECT_EQ(BandNamed(none), nullptr) << none;
}

// PBandValue returns the text and reports through its second argument whether the reader's table
// has that spelling.
TEST(EntryBandTest, PBandAsTheTableSpellsItOrByFrequency) {
  for (const TAdifBand& band : kAdifBands) {
    bool inTable = false;
    const std::string value = PBandValue(band, inTable);
    // The reader finds every band of its table again, and no other.
    EXPECT_EQ(inTable, BandName(value) == band.Name) << band.Name << " " << value;
    if (inTable) {
      // Compares addresses: BandNamed has to return the entry of kAdifBands itself, not an equal
      // copy.
      EXPECT_EQ(BandNamed(value), &band) << value;
    }
  }
  struct TCase {
    const char* Band;
    const char* Value;
    bool InTable;
  };
  for (const TCase& c : std::initializer_list<TCase>{
           {"6m", "50 MHz", true}, {"4m", "70 MHz", true}, {"2m", "144 MHz", true},
           {"70cm", "432 MHz", true}, {"23cm", "1,3 GHz", true}, {"3cm", "10 GHz", true},
           {"1.25cm", "24 GHz", true}, {"1mm", "248 GHz", true}, {"1.25m", "222 MHz", false},
           {"33cm", "902 MHz", false}, {"160m", "1,8 MHz", false}, {"17m", "18,068 MHz", false},
           {"2190m", "0,1357 MHz", false}, {"5m", "54 MHz", false}, {"submm", "300 GHz", false}}) {
    // Starts as the opposite of what is expected, so a call that leaves the flag unset fails.
    bool inTable = !c.InTable;
    // The result of AdifBandNamed is dereferenced unchecked, so a case may name only bands that it
    // finds.
    EXPECT_EQ(PBandValue(*AdifBandNamed(c.Band), inTable), c.Value) << c.Band;
    EXPECT_EQ(inTable, c.InTable) << c.Band;
  }
}

}  // namespace
}  // namespace kestrane
