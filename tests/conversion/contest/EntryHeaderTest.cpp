// SPDX-License-Identifier: MIT
// Header values from settings, an earlier log and the QSOs, and what a
// header lacks.

#include "EntryHeader.h"

#include <gtest/gtest.h>

#include "AdifToEdiError.h"

namespace kestrane {
namespace {

// Dereferences the optional unchecked, so the key must be one that EdiHeaderIndex knows; a
// misspelt key in a case is undefined behaviour, not a test failure.
std::size_t Index(std::string_view key) { return *EdiHeaderIndex(key); }

// Runs the call and gives "KIND: MESSAGE" of its TAdifToEdiError, or "" if nothing is thrown, so a
// missing error shows up as a mismatch. Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const TAdifToEdiError& error) {
    return error.Diagnostic().Kind + ": " + error.what();
  }
  return "";
}

// Case is ignored and one '=' may follow the key, but a second '=' or a leading blank makes it
// unknown.
TEST(EntryHeaderTest, HeaderKeysInAnyCaseWithOrWithoutEquals) {
  EXPECT_EQ(EdiHeaderIndex("TName"), 0u);
  EXPECT_EQ(EdiHeaderIndex("tname="), 0u);
  EXPECT_EQ(EdiHeaderIndex("PWWLO"), 3u);
  EXPECT_EQ(EdiHeaderIndex("CODXC"), 35u);
  for (const char* none : {"", "=", "TNam", "TName==", "LSoft", " TName"})
    EXPECT_FALSE(EdiHeaderIndex(none)) << none;
}

TEST(EntryHeaderTest, SettingsOfHeaderKeys) {
  const std::vector<TEdiSetting> settings = ParseEdiSettings(
      {"TName=NAC 144", "pcall=sm5xyz", " PWWLo = JO89AB ", "RName=Ann=Bo", "TName=NAC 2m",
       "PSect="});
  // Six settings leave five, as the second TName replaces the first.
  ASSERT_EQ(settings.size(), 5u);
  const auto value = [&](std::string_view key) {
    for (const TEdiSetting& s : settings)
      if (s.Index == Index(key)) return s.Value;
    // Differs from "", so a key without a setting can be told from one set to nothing, such as
    // PSect.
    return std::string("(none)");
  };
  EXPECT_EQ(value("TName"), "NAC 2m");
  // Parsing keeps the case as given; capitals come later, in ResolveEdiHeader.
  EXPECT_EQ(value("PCall"), "sm5xyz");
  EXPECT_EQ(value("PWWLo"), "JO89AB");
  // Only the first '=' splits a setting, so a value may hold more of them.
  EXPECT_EQ(value("RName"), "Ann=Bo");
  EXPECT_EQ(value("PSect"), "");

  // All the bad settings are gathered into one error, in the order given, and the good "TName=A"
  // is left out of it.
  EXPECT_EQ(ErrorOf([] { ParseEdiSettings({"TName=A", "LSoft=x", "PCall", "PBand=144 MHz",
                                           "CQSOs=5;1", "CODXC=x"}); }),
            "edi-setting: setting 'LSoft=x' is not KEY=VALUE with KEY an EDI header key; "
            "'PCall' is not KEY=VALUE with KEY an EDI header key; 'PBand=144 MHz': PBand is "
            "worked out from the QSOs and cannot be set; 'CQSOs=5;1': CQSOs is worked out "
            "from the QSOs and cannot be set; 'CODXC=x': CODXC is worked out from the QSOs "
            "and cannot be set");
}

struct THeaderCase {
  const char* Name;
  std::vector<std::string> Base;  // "KEY=VALUE" of the earlier log
  std::vector<std::string> Settings;
  TQsoHeaderValues Qsos;
  // Just the keys listed here are compared; "RName=" requires an empty value, while a key left out
  // is not looked at.
  std::vector<std::string> Expected;  // "KEY=VALUE" of the header
  // Compared whole and in order, so a case that lists none requires that none is found.
  std::vector<std::string> Problems;
};

// In order: call, locator, contest, first day and last day. The two days become
// "TDate=20240507;20240507".
const TQsoHeaderValues kQsos{"SM5XYZ", "JO89AB", "NAC-144", "20240507", "20240507"};

// A setting wins over the earlier log, and that log over the QSOs, except that TDate skips the
// earlier log. A setting with an empty value still wins: "RName=" clears "Karin Ek". PBand and
// CQSOs of the earlier log pass through unchanged.
TEST(EntryHeaderTest, ValuesFromSettingsAnEarlierLogAndTheQsos) {
  const std::vector<THeaderCase> cases = {
      {"all from the QSOs", {}, {}, kQsos,
       {"TName=NAC-144", "TDate=20240507;20240507", "PCall=SM5XYZ", "PWWLo=JO89AB", "RName="},
       {}},
      {"settings before the QSOs",
       {}, {"TName=NAC 144", "PCall=sm5xyz/p", "PWWLo=jo89ac", "TDate=20240507;20240508"},
       kQsos,
       {"TName=NAC 144", "TDate=20240507;20240508", "PCall=SM5XYZ/P", "PWWLo=JO89AC"}, {}},
      {"an earlier log before the QSOs, but for its date",
       {"TName=NAC 144 MHz", "TDate=20230502;20230502", "PCall=SM5XYZ/P", "RName=Karin Ek",
        "PAdr1=Stugvagen 4", "PBand=432 MHz", "CQSOs=12;1"},
       {}, kQsos,
       {"TName=NAC 144 MHz", "TDate=20240507;20240507", "PCall=SM5XYZ/P", "PWWLo=JO89AB",
        "RName=Karin Ek", "PAdr1=Stugvagen 4", "PBand=432 MHz", "CQSOs=12;1"},
       {}},
      {"settings before an earlier log",
       {"TName=Old", "RName=Karin Ek"}, {"TName=New", "RName="}, kQsos,
       {"TName=New", "RName="}, {}},
      {"an 8-character locator cut to 6, blanks dropped",
       {}, {"PWWLo=JO89AB12", "TName=  NAC  "}, kQsos, {"PWWLo=JO89AB", "TName=NAC"}, {}},
      {"nothing from anywhere", {}, {}, {"", "", "", "20240507", "20240508"},
       {"TDate=20240507;20240508"},
       {"PCall (the QSOs name no STATION_CALLSIGN or OPERATOR)",
        "PWWLo (the QSOs name no MY_GRIDSQUARE)", "TName (the QSOs name no CONTEST_ID)"}},
      {"values that are no call, locator or dates",
       {}, {"PCall=SM", "PWWLo=JO89", "TDate=20240507"}, kQsos, {},
       {"PCall ('SM' is not a call sign)", "PWWLo ('JO89' is not a locator of 6 characters)",
        "TDate ('20240507' is not the first and last day as YYYYMMDD;YYYYMMDD)"}},
      {"values of the QSOs that are no call or locator", {}, {},
       {"SM5 XYZ", "JO89", "NAC", "20240507", "20240507"}, {},
       {"PCall ('SM5 XYZ' of the QSOs is not a call sign)",
        "PWWLo ('JO89', MY_GRIDSQUARE of the QSOs, is not a locator of 6 characters)"}},
      {"dates the wrong way round", {}, {"TDate=20240508;20240507"}, kQsos, {},
       {"TDate ('20240508;20240507' is not the first and last day as YYYYMMDD;YYYYMMDD)"}},
  };
  for (const THeaderCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEdiHeaderValues base;
    // Splits the lines here, at the first '=', as ParseEdiSettings would reject the PBand and
    // CQSOs that an earlier log may hold.
    for (const std::string& line : c.Base)
      base[Index(line.substr(0, line.find('=')))] = line.substr(line.find('=') + 1);
    TEdiHeaderValues header;
    // A leftover that none of the cases gives a value for; ResolveEdiHeader has to empty it, not
    // just fill in the keys it has values for.
    header[Index("SPowe")] = "stale";
    std::vector<std::string> problems;
    ResolveEdiHeader(header, base, ParseEdiSettings(c.Settings), c.Qsos, problems);
    for (const std::string& line : c.Expected)
      EXPECT_EQ(header[Index(line.substr(0, line.find('=')))], line.substr(line.find('=') + 1))
          << line;
    EXPECT_EQ(header[Index("SPowe")], "");
    EXPECT_EQ(problems, c.Problems);
  }
}

// Keys are joined by commas with "and" before the last; one key alone gets neither.
TEST(EntryHeaderTest, OneErrorNamesEveryKeyAndHowToGiveIt) {
  EXPECT_EQ(ErrorOf([] { StopForHeader({"PCall (a)", "PWWLo (b)", "TName (c)"}); }),
            "edi-header: the EDI header needs PCall (a), PWWLo (b) and TName (c): give each "
            "with --set KEY=VALUE (--set PCall=SM5XYZ), or take the header of an earlier log "
            "with --header LOG.edi");
  EXPECT_EQ(ErrorOf([] { StopForHeader({"TName (c)"}); }),
            "edi-header: the EDI header needs TName (c): give each with --set KEY=VALUE "
            "(--set PCall=SM5XYZ), or take the header of an earlier log with --header LOG.edi");
}

}  // namespace
}  // namespace kestrane
