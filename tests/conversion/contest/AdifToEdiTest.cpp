// SPDX-License-Identifier: MIT
// Whole conversions of ADIF files as logging programs write them into EDI
// logs, and the property that holds the writer to our readers: every log
// we write is one that the strict reader converts, with the QSOs we wrote,
// and that lenient reading into ADIF 3 gives back with its calls, dates,
// times, reports, serial numbers and locators.

#include "AdifToEdi.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AdifReader.h"
#include "AdifToEdiError.h"
#include "CollectedDiagnostics.h"
#include "EdiFields.h"
#include "EdiReadBack.h"
#include "EdiWriter.h"
#include "Maidenhead.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

using Lines = std::vector<std::string>;

// Path of an ADIF input in the test data's adif folder.
std::string Fixture(const std::string& name) {
  return std::string(KESTRANE_TEST_DATA) + "/adif/" + name;
}

// The key must be one that EdiHeaderIndex knows, as its result is dereferenced unchecked.
std::string Header(const TContestEntry& entry, std::string_view key) {
  return entry.Header[*EdiHeaderIndex(key)];
}

// One conversion and all that is expected of it: inputs and options first, then logs, warnings and
// error. An empty Band, From or Until sets no limit.
struct TRunCase {
  const char* Name;
  Lines Inputs;  // fixtures
  std::string Band;
  std::string From;
  std::string Until;
  Lines Settings;
  // Each log as "BAND: MODE CODES", one digit a QSO, a "D" after a dupe's.
  Lines Logs;
  // The kinds of the warnings, each once, in the order of their first.
  Lines WarningKinds;
  // The diagnostic's kind, ": " and its text; empty when the conversion succeeds. A case with an
  // error expects no logs.
  std::string Error;
};

class AdifToEdiTest : public ::testing::Test {
 protected:
  TEntryOptions Options(const TRunCase& c) const {
    TEntryOptions options;
    options.Band = c.Band;
    options.From = c.From;
    options.Until = c.Until;
    options.Settings = c.Settings;
    return options;
  }
  Lines Inputs(const TRunCase& c) const {
    Lines inputs;
    for (const std::string& name : c.Inputs) inputs.push_back(Fixture(name));
    return inputs;
  }

  test::TTempDir dir_;
};

TEST_F(AdifToEdiTest, LogsOfProgramsEveryOneReadBack) {
  // In the first case "777777D777" is nine QSOs of mode 7, the sixth a dupe. Without the time
  // limits the same file gives "7777777D777", ten QSOs with the seventh a dupe, so the limits
  // leave out one QSO. Giving the N1MM file twice yields the same log as giving it once, with an
  // edi-merged warning: shared QSOs are merged, while the dupe within the log stays marked.
  const std::vector<TRunCase> cases = {
      {"WSJT-X, FT8 and other machine modes on 2m in the contest's evening",
       {"wsjtx-2m-ft8.adi"}, "2m", "202405071700", "202405072059", {"TName=NAC 144"},
       {"2m: 777777D777"}, {"edi-locator"}, ""},
      {"WSJT-X without a contest name", {"wsjtx-2m-ft8.adi"}, "2m", "202405071700",
       "202405072059", {}, {}, {"edi-locator"},
       "edi-header: the EDI header needs TName (the QSOs name no CONTEST_ID): give each with "
       "--set KEY=VALUE (--set PCall=SM5XYZ), or take the header of an earlier log with "
       "--header LOG.edi"},
      {"WSJT-X, each band", {"wsjtx-2m-ft8.adi"}, "", "", "", {"TName=NAC"},
       {"2m: 7777777D777", "70cm: 7"}, {"edi-locator"}, ""},
      {"N1MM Logger+, SSB, CW and FM, its own locator given", {"n1mm-144.adi"}, "", "", "",
       {"PWWLo=JO89AB"}, {"2m: 12612D1"}, {}, ""},
      {"N1MM Logger+ without its own locator", {"n1mm-144.adi"}, "", "", "", {}, {}, {},
       "edi-header: the EDI header needs PWWLo (the QSOs name no MY_GRIDSQUARE): give each "
       "with --set KEY=VALUE (--set PCall=SM5XYZ), or take the header of an earlier log with "
       "--header LOG.edi"},
      {"a Log4OM logbook, one contest out of it", {"log4om-logbook.adi"}, "2M",
       "202405071700", "202405072059", {}, {"2m: 1271"}, {"adif-characters"}, ""},
      {"a Log4OM logbook, every band of every year", {"log4om-logbook.adi"}, "", "", "",
       {"TName=Logbook"},
       {"40m: 1", "20m: 7", "6m: 7", "2m: 111D271", "70cm: 21", "23cm: 2"},
       {"adif-characters", "edi-band"}, ""},
      {"Wavelog on 70cm", {"wavelog-70cm.adi"}, "70cm", "", "", {}, {"70cm: 12611"},
       {"adif-bytes", "edi-locator"}, ""},
      {"our own ADIF 3 of an EDI log", {"kestrane-iaru-144.adi"}, "", "", "", {},
       {"2m: 112161211216121121612112"}, {"edi-locator"}, ""},
      {"two inputs that share QSOs", {"n1mm-144.adi", "n1mm-144.adi"}, "", "", "",
       {"PWWLo=JO89AB"}, {"2m: 12612D1"}, {"edi-merged"}, ""},
      {"two programs on one band merged", {"wsjtx-2m-ft8.adi", "log4om-logbook.adi"}, "2m",
       "202405071700", "202405072059", {"TName=NAC 144"}, {"2m: 71D772D777D7D7177"},
       {"edi-locator", "adif-characters"}, ""},
  };
  for (const TRunCase& c : cases) {
    SCOPED_TRACE(c.Name);
    test::TCollectedDiagnostics diagnostics;
    // Stays empty when the conversion throws, so the comparison with Logs still holds and nothing
    // is written or read back. Warnings reported before the throw are kept in diagnostics and are
    // checked as well.
    std::vector<TContestEntry> entries;
    std::string error;
    try {
      entries = MakeContestEntries(Inputs(c), Options(c), diagnostics);
    } catch (const TAdifToEdiError& stop) {
      error = stop.Diagnostic().Kind + ": " + stop.what();
    }
    EXPECT_EQ(error, c.Error);
    Lines kinds;
    // Many warnings of one kind count once, and the order in which the kinds first came is kept,
    // so the expected list depends on the order of the conversion's steps.
    for (const TDiagnostic& d : diagnostics.All)
      if (std::find(kinds.begin(), kinds.end(), d.Kind) == kinds.end()) kinds.push_back(d.Kind);
    EXPECT_EQ(kinds, c.WarningKinds);

    Lines logs;
    for (const TContestEntry& entry : entries) {
      std::string modes = entry.Band + ": ";
      // One character a QSO works only for mode codes below 10.
      for (const TEntryQso& qso : entry.Qsos)
        modes += std::to_string(qso.Mode) + (qso.Dupe ? "D" : "");
      logs.push_back(modes);
    }
    EXPECT_EQ(logs, c.Logs);

    for (const TContestEntry& entry : entries) {
      // Cases with the same call and band share a path, as the first and third do with
      // SM5XYZ_2m.edi. Each log is therefore read back before the next one is written.
      const std::string path = dir_.Path(EdiLogName(entry));
      WriteEdiFile(path, entry);
      // Two independent ways back: the strict EDI reader on the file itself, then a lenient
      // conversion to ADIF 3, for which an empty text means that nothing differed.
      test::ExpectStrictReaderFinds(path, entry);
      EXPECT_EQ(test::ExpectAdif3GivesBack(path, entry, dir_), "") << path;
    }
  }
}

// An EDI log read leniently into ADIF 3 and made into an EDI log again
// keeps every QSO's date, time, call, reports, serial numbers and
// locator, and its mode but for the mixed modes, which ADIF 3 does not
// have: 3 comes back as 1, 4 as 2.
TEST_F(AdifToEdiTest, AnEdiLogThroughAdif3AndBack) {
  // This log lies beside the adif folder, not in it, so Fixture does not reach it.
  const std::string original = std::string(KESTRANE_TEST_DATA) + "/iaru-144.edi";
  const auto log = std::make_unique<TContestLog>();
  TCentury century;
  // Everything below is compared with this record, so the test stops if it could not be read.
  ASSERT_EQ(test::ReadStrictly(original, *log, century), "");

  const std::string adif = dir_.Path("iaru.adi");
  test::WriteLenientAdif3(original, adif);
  test::TCollectedDiagnostics diagnostics;
  // No options at all: the header must come from the ADIF file alone, the contest name from
  // CONTEST_ID and the own locator from MY_GRIDSQUARE.
  const std::vector<TContestEntry> entries = MakeContestEntries({adif}, {}, diagnostics);
  ASSERT_EQ(entries.size(), 1u);
  const TContestEntry& entry = entries[0];
  // Equal counts are required before the loop, which uses one index for both lists.
  ASSERT_EQ(static_cast<std::int32_t>(entry.Qsos.size()), log->QsoCount);
  EXPECT_EQ(Header(entry, "PBand"), "144 MHz");
  EXPECT_EQ(Header(entry, "TDate"), "20250906;20250906");
  // The record counts its QSOs from 1 and the entry from 0, so QSO k is compared with k - 1. This
  // also checks that the order is kept.
  for (int k = 1; k <= log->QsoCount; ++k) {
    const TQsoEntry& before = log->Qsos[k];
    const TEntryQso& after = entry.Qsos[static_cast<std::size_t>(k - 1)];
    SCOPED_TRACE(std::string(before.Call.View()));
    // The entry's date has no century. For 20250906 the strict reader's century "20" goes before
    // "250906".
    EXPECT_EQ(std::string(century.View()) + after.Date, before.QsoDate.View());
    EXPECT_EQ(after.Time, before.QsoTime.View());
    EXPECT_EQ(after.Call, before.Call.View());
    EXPECT_EQ(after.SentRst, before.SentRst.View());
    EXPECT_EQ(after.RcvdRst, before.RcvdRst.View());
    // Only the entry's serial numbers go through PlainSerial; the record's are already in the form
    // compared.
    EXPECT_EQ(test::PlainSerial(after.SentNr), before.SentNr.View());
    EXPECT_EQ(test::PlainSerial(after.RcvdNr), before.RcvdNr.View());
    // A locator that is none is not carried in ADIF.
    EXPECT_EQ(after.Locator, IsLocator(before.Locator.View()) ? before.Locator.View() : "");
    const std::string_view mode = before.Mode.View();
    // The entry holds a mode code and the record a mode name, so the code is looked up in
    // kModeNames first.
    EXPECT_EQ(kModeNames[static_cast<std::size_t>(after.Mode)],
              mode == "SSB/CW" ? "SSB" : mode == "CW/SSB" ? "CW" : mode);
  }
}

TEST_F(AdifToEdiTest, WrittenWhereTheOutputSays) {
  test::TCollectedDiagnostics diagnostics;
  TEntryOptions options;
  // The fixture names no contest, and without a TName the conversion would stop with an error.
  options.Settings = {"TName=NAC"};
  // A copy, because a run below names the input as its output, and a failure there must not
  // overwrite the shared fixture.
  const std::string input = dir_.Write("log.adi", test::ReadBytes(Fixture("wsjtx-2m-ft8.adi")));
  const std::string before = test::ReadBytes(input);

  const std::string folder = dir_.Path("logs");
  std::filesystem::create_directory(test::PathOf(folder));
  const std::vector<TWrittenEdiLog> written =
      ConvertAdifToEdi({input}, {TEdiOutput::TKind::kFolder, folder}, options, diagnostics);
  // The file holds two bands, so the folder gets two logs, named after call and band. The count of
  // 10 on 2m includes the dupe.
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].Band, "2m");
  EXPECT_EQ(written[0].Path, folder + "/SM5XYZ_2m.edi");
  EXPECT_EQ(written[0].Qsos, 10u);
  EXPECT_EQ(written[1].Path, folder + "/SM5XYZ_70cm.edi");
  EXPECT_EQ(written[1].Qsos, 1u);
  for (const TWrittenEdiLog& log : written)
    EXPECT_TRUE(test::ReadBytes(log.Path).starts_with("[REG1TEST;1]\r\n")) << log.Path;

  // Gives the error as path and text, or an empty string when the conversion succeeds. An error
  // that belongs to no file has an empty path, so its text begins with ": ".
  const auto errorOf = [&](const TEdiOutput& output, const TEntryOptions& with) {
    try {
      ConvertAdifToEdi({input}, output, with, diagnostics);
    } catch (const TAdifToEdiError& error) {
      return error.Diagnostic().Path + ": " + error.what();
    }
    return std::string();
  };
  const std::string file = dir_.Path("one.edi");
  EXPECT_EQ(errorOf({TEdiOutput::TKind::kFile, file}, options),
            ": the QSOs lie on 2m and 70cm, and an EDI log holds one band: choose one with "
            "--band, or name a folder for one log per band");
  // The refusal comes before the output is created, so no empty or partial log is left behind.
  EXPECT_FALSE(std::filesystem::exists(test::PathOf(file)));
  // With one band chosen the error about two bands cannot arise, and what is refused next is the
  // output path alone.
  TEntryOptions on2m = options;
  on2m.Band = "2m";
  EXPECT_EQ(errorOf({TEdiOutput::TKind::kFile, input}, on2m),
            input + ": the EDI log would replace the input " + input + "; choose another output");
  // The refused run left the input as it was, byte for byte.
  EXPECT_EQ(test::ReadBytes(input), before);

  // The path refused above for two bands is accepted for one. The log equals the folder's 2m log,
  // so the kind of output decides where the log goes and not what is in it.
  EXPECT_EQ(errorOf({TEdiOutput::TKind::kFile, file}, on2m), "");
  EXPECT_EQ(test::ReadBytes(file), test::ReadBytes(written[0].Path));

  // The name needs only PCall and the band. The slash of a portable call would split the path, so
  // it becomes '-', while the dot in 1.25cm stays.
  TContestEntry portable;
  portable.Header[*EdiHeaderIndex("PCall")] = "SM5XYZ/P";
  portable.Band = "1.25cm";
  EXPECT_EQ(EdiLogName(portable), "SM5XYZ-P_1.25cm.edi");
}

}  // namespace
}  // namespace kestrane
