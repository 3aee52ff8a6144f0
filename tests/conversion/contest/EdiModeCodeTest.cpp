// SPDX-License-Identifier: MIT
// EDI mode codes of ADIF modes and submodes.

#include "EdiModeCode.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(EdiModeCodeTest, ModesAndSubmodes) {
  struct TCase {
    const char* Mode;
    const char* Submode;
    int Code;  // -1 for none
  };
  for (const TCase& c : std::initializer_list<TCase>{
           {"SSB", "", 1}, {"SSB", "USB", 1}, {"SSB", "LSB", 1}, {"ssb", "", 1},
           {"USB", "", 1}, {"LSB", "", 1}, {"CW", "", 2}, {"cw", "PCW", 2}, {"AM", "", 5},
           {"FM", "", 6}, {"SSTV", "", 8}, {"ATV", "", 9},
           // Machine-generated, each of them.
           {"FT8", "", 7}, {"ft8", "", 7}, {"MFSK", "FT4", 7}, {"FT4", "", 7},
           {"MSK144", "", 7}, {"MFSK", "Q65", 7}, {"Q65", "", 7}, {"JT65", "JT65B", 7},
           {"JT4", "JT4F", 7}, {"JT9", "", 7}, {"FSK441", "", 7}, {"ISCAT", "ISCAT-B", 7},
           {"MFSK", "FST4", 7}, {"FST4", "", 7}, {"PSK", "PSK31", 7}, {"PSK31", "", 7},
           {"RTTY", "", 7}, {"OLIVIA", "OLIVIA 8/250", 7}, {"WSPR", "", 7}, {"PKT", "", 7},
           {"HELL", "FMHELL", 7}, {"CONTESTI", "", 7}, {"DYNAMIC", "VARA HF", 7},
           {"JS8", "", 7}, {"MFSK", "JS8", 7}, {"THOR", "", 7}, {"QRA64", "", 7},
           // Blanks around, and a submode where the mode is empty or unknown.
           {" FT8 ", "", 7}, {"", "FT4", 7}, {"", "USB", 1}, {"DATA", "FT8", 7},
           // No EDI code.
           {"", "", -1}, {"DIGITALVOICE", "C4FM", -1}, {"DIGITALVOICE", "", -1},
           {"FAX", "", -1}, {"PHONE", "", -1}, {"XYZ", "", -1}, {"FT 8", "", -1}}) {
    const std::optional<int> code = EdiModeCode(c.Mode, c.Submode);
    EXPECT_EQ(code.value_or(-1), c.Code) << "'" << c.Mode << "' '" << c.Submode << "'";
  }
}

}  // namespace
}  // namespace kestrane
