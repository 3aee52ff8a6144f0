// SPDX-License-Identifier: MIT
// Contest logs made of logbook QSOs: what each QSO becomes, which QSOs a
// log takes, in which order, and what stops it.

#include "ContestEntryBuilder.h"

#include <gtest/gtest.h>

#include "AdifToEdiError.h"
#include "CollectedDiagnostics.h"
#include "EdiWriter.h"

namespace kestrane {
namespace {

using Lines = std::vector<std::string>;

// Hand-built QSOs go through TContestEntryBuilder, and the logs, warnings and errors that come out
// are compared as exact text. Qso gives a QSO that passes without a warning, and a case changes
// just the fields it is about. The fixture's Make builds anew on every call, but the warnings
// gather in diagnostics_, so a test that makes logs twice and checks warnings clears them in
// between. The Line of a QSO does double duty: it shows up in messages and picks the input that
// the QSO counts as coming from.
TLogbookQso Qso(const std::string& call, const std::string& date = "20240507",
                const std::string& time = "1800", const std::string& band = "2m") {
  TLogbookQso qso;
  qso.Call = call;
  qso.QsoDate = date;
  qso.TimeOn = time;
  qso.Band = band;
  qso.Mode = "SSB";
  qso.RstSent = "59";
  qso.RstRcvd = "57";
  qso.Gridsquare = "KP20LF";
  qso.StationCallsign = "SM5XYZ";
  qso.MyGridsquare = "JO89AB";
  qso.ContestId = "NAC-144";
  // Messages about a single QSO therefore start with "a.adi:10" unless a test sets another Line.
  // Being below 100, it also puts the QSO into input 0.
  qso.Line = 10;
  return qso;
}

// A QSO line as the writer lays it out, but for the points.
std::string Line(const TEntryQso& qso) {
  // The marks that follow the points, for a new square and for a dupe, are left out too. A test
  // that cares about dupes looks at Dupe itself.
  return qso.Date + ";" + qso.Time + ";" + qso.Call + ";" + std::to_string(qso.Mode) + ";" +
         qso.SentRst + ";" + qso.SentNr + ";" + qso.RcvdRst + ";" + qso.RcvdNr + ";" +
         qso.Exchange + ";" + qso.Locator;
}

std::string Header(const TContestEntry& entry, std::string_view key) {
  // The lookup is dereferenced unchecked, so key must be a name that the header table knows.
  return entry.Header[*EdiHeaderIndex(key)];
}

class ContestEntryBuilderTest : public ::testing::Test {
 protected:
  // Makes the logs of qsos, each of input 0 unless its Line is 100 or
  // more, which makes it input 1: "b.adi".
  std::vector<TContestEntry> Make(const std::vector<TLogbookQso>& qsos,
                                  const TEntryOptions& options = {}) {
    // A new builder for each call keeps QSOs of an earlier call out of this one; only the
    // diagnostics carry over.
    TContestEntryBuilder builder(options, diagnostics_);
    for (const TLogbookQso& qso : qsos)
      builder.Add(qso, qso.Line >= 100 ? "b.adi" : "a.adi", qso.Line >= 100 ? 1 : 0);
    return builder.Make();
  }
  // The error that stops Make, as "PATH:LINE KIND: TEXT".
  std::string ErrorOf(const std::vector<TLogbookQso>& qsos, const TEntryOptions& options = {}) {
    // The builder is constructed inside Make, so an error that its constructor throws over bad
    // options is caught here as well.
    try {
      Make(qsos, options);
    } catch (const TAdifToEdiError& error) {
      const TDiagnostic& d = error.Diagnostic();
      return d.Path + ":" + std::to_string(d.Line) + " " + d.Kind + ": " + d.Text;
    }
    // Reached when nothing was thrown. The expected errors are not empty, so a missing error fails
    // the comparison.
    return "";
  }
  Lines Warnings() const {
    Lines warnings;
    for (const TDiagnostic& d : diagnostics_.All)
      warnings.push_back(d.Path + ":" + std::to_string(d.Line) + " " + d.Kind + ": " + d.Text);
    return warnings;
  }

  // Grows with each Make until a test clears All.
  test::TCollectedDiagnostics diagnostics_;
};

TEST_F(ContestEntryBuilderTest, WhatEachQsoBecomes) {
  // Change edits a fresh baseline QSO; Line and Warnings are the complete result expected of it.
  struct TCase {
    const char* Name;
    std::function<void(TLogbookQso&)> Change;
    std::string Line;
    Lines Warnings;
  };
  // Serial numbers lose leading zeros and are then filled up to 3 digits: "0045" gives 045, "1"
  // gives 001. A text field that is a number serves as serial number, and a received one that is
  // not becomes the exchange. Locators are cut to 6 characters, so KP2OLFXY, with a letter O where
  // a digit belongs, is still written, as KP2OLF. Folding to ASCII comes before the ';' is
  // replaced, which is why the first warning of the last case still shows "Goteborg;1".
  const std::vector<TCase> cases = {
      {"as it is", [](TLogbookQso&) {}, "240507;1800;OH2ZZ;1;59;;57;;;KP20LF", {}},
      {"call in capitals, blanks dropped, seconds",
       [](TLogbookQso& q) { q.Call = " oh2zz/p "; q.TimeOn = "180059"; q.RstSent = " 59 "; },
       "240507;1800;OH2ZZ/P;1;59;;57;;;KP20LF", {}},
      {"serial numbers with 3 digits at least",
       [](TLogbookQso& q) { q.Stx = "1"; q.Srx = "0045"; },
       "240507;1800;OH2ZZ;1;59;001;57;045;;KP20LF", {}},
      {"long serial numbers as they are",
       [](TLogbookQso& q) { q.Stx = "1234"; q.Srx = "000000000012345"; },
       "240507;1800;OH2ZZ;1;59;1234;57;12345;;KP20LF", {}},
      {"serial numbers kept as texts, the exchange",
       [](TLogbookQso& q) { q.StxString = "7"; q.SrxString = " 12 "; },
       "240507;1800;OH2ZZ;1;59;007;57;012;;KP20LF", {}},
      {"an exchange that is no number",
       [](TLogbookQso& q) { q.Srx = "3"; q.SrxString = "AB12"; q.StxString = "001 JO89"; },
       "240507;1800;OH2ZZ;1;59;;57;003;AB12;KP20LF", {}},
      {"serial numbers that are none",
       [](TLogbookQso& q) { q.Stx = "1A"; q.Srx = "1234567890"; },
       "240507;1800;OH2ZZ;1;59;;57;;;KP20LF",
       {"a.adi:10 edi-serial: STX '1A' is not a serial number; left empty",
        "a.adi:10 edi-serial: SRX '1234567890' is too large a serial number; left empty"}},
      {"machine-generated modes and reports",
       [](TLogbookQso& q) {
         // Signed reports pass as they stand: -10 and +02 keep their signs in the line, next to
         // mode code 7.
         q.Mode = "MFSK";
         q.Submode = "FT4";
         q.RstSent = "-10";
         q.RstRcvd = "+02";
       },
       "240507;1800;OH2ZZ;7;-10;;+02;;;KP20LF", {}},
      {"a mode without code",
       [](TLogbookQso& q) { q.Mode = "DIGITALVOICE"; q.Submode = "C4FM"; },
       "240507;1800;OH2ZZ;0;59;;57;;;KP20LF",
       {"a.adi:10 edi-mode: mode 'DIGITALVOICE' (SUBMODE 'C4FM') has no EDI mode code; "
        "written as 0"}},
      {"an 8-character locator, in lower case",
       [](TLogbookQso& q) { q.Gridsquare = "kp20lf55"; },
       "240507;1800;OH2ZZ;1;59;;57;;;KP20LF", {}},
      {"a 4-character locator",
       [](TLogbookQso& q) { q.Gridsquare = "KP20"; }, "240507;1800;OH2ZZ;1;59;;57;;;KP20",
       {"a.adi:10 edi-locator: GRIDSQUARE 'KP20' has 4 characters where contest robots want "
        "6; scored from the centre of its square"}},
      {"a 10-character locator", [](TLogbookQso& q) { q.Gridsquare = "KP20LF55AA"; },
       "240507;1800;OH2ZZ;1;59;;57;;;KP20LF",
       {"a.adi:10 edi-locator: GRIDSQUARE 'KP20LF55AA' read as 'KP20LF'"}},
      {"no locator", [](TLogbookQso& q) { q.Gridsquare = " "; },
       "240507;1800;OH2ZZ;1;59;;57;;;",
       {"a.adi:10 edi-locator: QSO without GRIDSQUARE scores 0"}},
      {"a locator that is none", [](TLogbookQso& q) { q.Gridsquare = "KP2OLFXY"; },
       "240507;1800;OH2ZZ;1;59;;57;;;KP2OLF",
       {"a.adi:10 edi-locator: GRIDSQUARE 'KP2OLFXY' is not a Maidenhead locator; the QSO "
        "scores 0"}},
      {"text beyond ASCII and a separator",
       [](TLogbookQso& q) { q.SrxString = "G\xC3\xB6teborg;1"; },
       "240507;1800;OH2ZZ;1;59;;57;;Goteborg?1;KP20LF",
       {"a.adi:10 edi-ascii: text that is not plain ASCII written as 'Goteborg;1'",
        "a.adi:10 edi-separator: text with a ';', which separates the fields of an EDI QSO "
        "line, written as 'Goteborg?1'"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Without this, the warnings of the cases before would count against this one.
    diagnostics_.All.clear();
    TLogbookQso qso = Qso("OH2ZZ");
    c.Change(qso);
    const std::vector<TContestEntry> entries = Make({qso});
    // The sizes are asserted before the indexing below, which would be undefined on an empty
    // vector. A failure here ends the whole test, not just this case.
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].Qsos.size(), 1u);
    EXPECT_EQ(Line(entries[0].Qsos[0]), c.Line);
    EXPECT_EQ(Warnings(), c.Warnings);
  }
}

// Six QSOs make four logs, one for each band, and E1E ends up in none. BAND decides where it names
// a band, and FREQ steps in where it is empty or unknown.
TEST_F(ContestEntryBuilderTest, BandsFromBandOrFrequency) {
  std::vector<TLogbookQso> qsos = {Qso("A1A"), Qso("B1B"), Qso("C1C"), Qso("D1D"),
                                   Qso("E1E"), Qso("F1F")};
  // Capitals do not matter in a band name: this lands in 70cm without a warning.
  qsos[1].Band = "70CM";
  qsos[2].Band = "";
  // An empty BAND with a usable FREQ is no cause for a warning, unlike the filled but unknown BAND
  // of the next QSO.
  qsos[2].Freq = "1296.200";
  qsos[3].Band = "144MHz";
  qsos[3].Freq = "144.300";
  // Qso leaves Freq empty, so nothing is left to tell the band by.
  qsos[4].Band = "";
  // The blank makes the name unknown, so FREQ decides and the QSO goes to 20m, although the text
  // looks like 2m.
  qsos[5].Band = "2 m";
  qsos[5].Freq = "14.074";
  const std::vector<TContestEntry> entries = Make(qsos);
  // The logs come by rising frequency, 20m, 2m, 70cm, 23cm, and not in the order in which the QSOs
  // name the bands.
  ASSERT_EQ(entries.size(), 4u);
  const auto calls = [](const TContestEntry& entry) {
    Lines calls;
    for (const TEntryQso& qso : entry.Qsos) calls.push_back(qso.Call);
    return calls;
  };
  EXPECT_EQ(entries[0].Band, "20m");
  EXPECT_EQ(calls(entries[0]), (Lines{"F1F"}));
  EXPECT_EQ(Header(entries[0], "PBand"), "14 MHz");
  EXPECT_EQ(entries[1].Band, "2m");
  EXPECT_EQ(calls(entries[1]), (Lines{"A1A", "D1D"}));
  EXPECT_EQ(Header(entries[1], "PBand"), "144 MHz");
  EXPECT_EQ(entries[2].Band, "70cm");
  EXPECT_EQ(Header(entries[2], "PBand"), "432 MHz");
  EXPECT_EQ(entries[3].Band, "23cm");
  EXPECT_EQ(Header(entries[3], "PBand"), "1,3 GHz");
  // The warnings about single QSOs come first, in input order, and the one about the 20m log after
  // them.
  EXPECT_EQ(Warnings(),
            (Lines{"a.adi:10 edi-band: BAND '144MHz' is no ADIF band; the band taken from "
                   "FREQ '144.300', 2m",
                   "a.adi:10 edi-band: QSO with E1E has no BAND or FREQ that names a band "
                   "(BAND '', FREQ ''); left out",
                   "a.adi:10 edi-band: BAND '2 m' is no ADIF band; the band taken from FREQ "
                   "'14.074', 20m",
                   ":0 edi-band: band 20m is not in the EDI band table; PBand written as "
                   "'14 MHz'"}));

  diagnostics_.All.clear();
  TEntryOptions options;
  // A band can be chosen by a frequency in MHz as well as by name. 1296 picks 23cm, which leaves
  // C1C alone.
  options.Band = "1296";
  const std::vector<TContestEntry> one = Make(qsos, options);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].Band, "23cm");
  EXPECT_EQ(calls(one[0]), (Lines{"C1C"}));
}

// Both ends of the period are whole minutes that belong to it. With the end at 1359, IN2 at
// 13:59:59 is taken and OUT2 at 14:00 is not.
TEST_F(ContestEntryBuilderTest, ThePeriodTheMinuteOfItsEndIncluded) {
  TEntryOptions options;
  options.From = "202405061400";
  options.Until = "202405071359";
  const std::vector<TLogbookQso> qsos = {
      Qso("OUT1", "20240506", "1359"), Qso("IN1", "20240506", "1400"),
      Qso("IN2", "20240507", "135959"), Qso("OUT2", "20240507", "1400"),
      Qso("OUT3", "20230506", "1500"), Qso("IN3", "20240506", "235900")};
  const std::vector<TContestEntry> entries = Make(qsos, options);
  ASSERT_EQ(entries.size(), 1u);
  Lines calls;
  for (const TEntryQso& qso : entries[0].Qsos) calls.push_back(qso.Call + " " + qso.Time);
  // IN3 comes before IN2, though added after it, because the date counts before the time of day.
  // Seconds are dropped: 235900 shows as 2359.
  EXPECT_EQ(calls, (Lines{"IN1 1400", "IN3 2359", "IN2 1359"}));
  // First and last day of the QSOs taken; the QSO of 2023 outside the period leaves no trace here.
  EXPECT_EQ(Header(entries[0], "TDate"), "20240506;20240507");

  options.Until.clear();
  // With the end open, OUT2 joins the three INs. OUT1 and OUT3 still lie before the start.
  EXPECT_EQ(Make(qsos, options)[0].Qsos.size(), 4u);
  options.From.clear();
  options.Until = "202305061500";
  // With the start open, only OUT3 is left, which lies in the very minute of the end.
  EXPECT_EQ(Make(qsos, options)[0].Qsos.size(), 1u);
}

// A QSO repeated within one input stays and is marked a dupe; one found again in another input is
// taken for the same QSO and dropped with a warning.
TEST_F(ContestEntryBuilderTest, TimeOrderInputOrderForEqualTimesAndQsosInTwoInputsOnce) {
  std::vector<TLogbookQso> qsos = {
      Qso("C1C", "20240507", "1802"), Qso("A1A", "20240507", "1800"),
      Qso("B1B", "20240507", "1800"), Qso("A1A", "20240507", "1800"),  // a dupe within a.adi
      Qso("A1A", "20240507", "180030"), Qso("A1A", "20240507", "1801"),
      Qso("D1D", "20240507", "1800")};
  // In b.adi: the same QSO with A1A, to the minute; the same call in another
  // minute or mode, which are other QSOs; and one of its own.
  qsos[4].Line = 100;
  // Made at 1801, a minute after the QSOs with A1A in a.adi, so it stays, as a dupe.
  qsos[5].Line = 101;
  qsos[6].Line = 102;
  TLogbookQso cw = Qso("B1B", "20240507", "1800");
  // The other mode keeps this from being merged with the B1B of a.adi, but it is still a dupe: a
  // station counts once on a band, whatever the mode.
  cw.Mode = "CW";
  cw.Line = 103;
  qsos.push_back(cw);
  const std::vector<TContestEntry> entries = Make(qsos);
  ASSERT_EQ(entries.size(), 1u);
  Lines lines;
  for (const TEntryQso& qso : entries[0].Qsos)
    lines.push_back(qso.Call + " " + qso.Time + " " + std::to_string(qso.Mode) +
                    (qso.Dupe ? " D" : ""));
  // The five QSOs of 1800 keep the order in which they were added, so the first A1A is the one
  // that counts and later ones carry the D. C1C, added first, comes last by its time.
  EXPECT_EQ(lines, (Lines{"A1A 1800 1", "B1B 1800 1", "A1A 1800 1 D", "D1D 1800 1",
                          "B1B 1800 2 D", "A1A 1801 1 D", "C1C 1802 1"}));
  EXPECT_EQ(Warnings(), (Lines{"b.adi:100 edi-merged: QSO with A1A on 2m at 20240507 1800 is "
                               "also in a.adi:10; kept once"}));
}

// The first value is the first by time, not by input. B1B is added first with SM5XYZ/P, but A1A, a
// day earlier, decides PCall and PWWLo.
TEST_F(ContestEntryBuilderTest, HeaderFromTheQsosWithWarningsWhereTheyDiffer) {
  std::vector<TLogbookQso> qsos = {Qso("B1B", "20240507", "1900"), Qso("A1A", "20240506", "1800"),
                                   Qso("C1C", "20240508", "0100")};
  qsos[0].StationCallsign = "SM5XYZ/P";
  qsos[0].MyGridsquare = "JO89AC";
  qsos[1].StationCallsign = "";
  // OPERATOR stands in for the empty STATION_CALLSIGN and is put in capitals, so it agrees with
  // the SM5XYZ of C1C and is not listed as a further call.
  qsos[1].Operator = "sm5xyz";
  // A QSO that names no contest does not count as differing, so no warning comes of it.
  qsos[2].ContestId = "";
  std::vector<TContestEntry> entries = Make(qsos);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(Header(entries[0], "PCall"), "SM5XYZ");
  EXPECT_EQ(Header(entries[0], "PWWLo"), "JO89AB");
  EXPECT_EQ(Header(entries[0], "TName"), "NAC-144");
  EXPECT_EQ(Header(entries[0], "TDate"), "20240506;20240508");
  EXPECT_EQ(Warnings(),
            (Lines{":0 edi-header-source: the QSOs on 2m name more than one STATION_CALLSIGN "
                   "or OPERATOR (SM5XYZ, SM5XYZ/P); PCall=SM5XYZ, the first",
                   ":0 edi-header-source: the QSOs on 2m name more than one MY_GRIDSQUARE "
                   "(JO89AB, JO89AC); PWWLo=JO89AB, the first"}));

  // What settings give is not warned of.
  diagnostics_.All.clear();
  TEntryOptions options;
  // PCall and PWWLo are set to the values that lost above, to show that settings win over the
  // QSOs. RName goes through the same folding to ASCII as the text of QSOs.
  options.Settings = {"PCall=SM5XYZ/P", "PWWLo=JO89AC", "RName=Bj\xC3\xB6rn"};
  entries = Make(qsos, options);
  EXPECT_EQ(Header(entries[0], "PCall"), "SM5XYZ/P");
  EXPECT_EQ(Header(entries[0], "RName"), "Bjorn");
  EXPECT_EQ(Warnings(), (Lines{":0 edi-ascii: text that is not plain ASCII written as 'Bjorn'"}));
}

TEST_F(ContestEntryBuilderTest, WhatStopsIt) {
  TLogbookQso noDate = Qso("A1A", "2024-05-07");
  // The right number of digits, but no minute 60.
  TLogbookQso noTime = Qso("A1A", "20240507", "1860");
  TLogbookQso noStation = Qso("A1A");
  noStation.StationCallsign.clear();
  // Given, but with 4 characters, so the message quotes it instead of saying that it is absent, as
  // it does for the other two.
  noStation.MyGridsquare = "JO89";
  noStation.ContestId.clear();
  TEntryOptions onSix;
  // A band that ADIF knows, so the options pass and the error comes only when no QSO is found on
  // it.
  onSix.Band = "6m";
  TEntryOptions period;
  period.From = "202405080000";
  // Copies do for this, because repeats within one input are kept as dupes and not merged, so the
  // count does reach 10000. The expected text has the numbers written out and must follow any
  // change of kEdiQsoLimit.
  std::vector<TLogbookQso> many(kEdiQsoLimit + 1, Qso("A1A"));
  // One minute apart, but 1999 and 2000 differ in the century, which dates such as 240507 do not
  // carry.
  std::vector<TLogbookQso> centuries = {Qso("A1A", "19991231", "2359"),
                                        Qso("B1B", "20000101", "0000")};
  TEntryOptions otherCentury;
  otherCentury.Settings = {"TDate=19940507;19940507"};

  struct TCase {
    const char* Name;
    std::vector<TLogbookQso> Qsos;
    TEntryOptions Options;
    std::string Error;
  };
  const std::vector<TCase> cases = {
      {"a date that is none", {Qso("B1B"), noDate}, {},
       "a.adi:10 adif-date: QSO_DATE '2024-05-07' is not a date YYYYMMDD"},
      {"a time that is none", {noTime}, {},
       "a.adi:10 adif-time: TIME_ON '1860' is not a time HHMM or HHMMSS"},
      {"no QSO", {}, {}, ":0 edi-no-qso: no QSO: no EDI log to write"},
      {"no QSO on the band", {Qso("A1A")}, onSix,
       ":0 edi-no-qso: no QSO on 6m: no EDI log to write"},
      {"no QSO in the period", {Qso("A1A")}, period,
       ":0 edi-no-qso: no QSO from 202405080000 UTC on: no EDI log to write"},
      {"more than a log holds", many, {},
       ":0 edi-qso-limit: 10000 QSOs on 2m: an EDI log holds at most 9999; choose a shorter "
       "period with --from and --until"},
      {"two centuries", centuries, {},
       ":0 edi-century: the QSOs on 2m lie in two centuries, which EDI dates cannot tell "
       "apart; choose a shorter period with --from and --until"},
      {"a date of another century", {Qso("A1A")}, otherCentury,
       ":0 edi-header: the EDI header needs TDate ('19940507;19940507' lies in another "
       "century than the QSOs): give each with --set KEY=VALUE (--set PCall=SM5XYZ), or take "
       "the header of an earlier log with --header LOG.edi"},
      {"a header without station, locator and contest, once for two bands",
       {noStation, [&] { TLogbookQso q = noStation; q.Band = "70cm"; return q; }()}, {},
       ":0 edi-header: the EDI header needs PCall (the QSOs name no STATION_CALLSIGN or "
       "OPERATOR), PWWLo ('JO89', MY_GRIDSQUARE of the QSOs, is not a locator of 6 "
       "characters) and TName (the QSOs name no CONTEST_ID): give each with --set KEY=VALUE "
       "(--set PCall=SM5XYZ), or take the header of an earlier log with --header LOG.edi"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ErrorOf(c.Qsos, c.Options), c.Error);
  }
}

// These errors come from the constructor, before any QSO is added. That is why the local errorOf
// only constructs a builder and never calls Add or Make.
TEST_F(ContestEntryBuilderTest, OptionsThatAreWrong) {
  const auto errorOf = [&](const TEntryOptions& options) -> std::string {
    try {
      TContestEntryBuilder builder(options, diagnostics_);
    } catch (const TAdifToEdiError& error) {
      // what() is the text alone, without the place and kind that ErrorOf puts before it.
      return error.what();
    }
    return "";
  };
  TEntryOptions band;
  band.Band = "2 meters";
  EXPECT_EQ(errorOf(band),
            "band '2 meters' is none that ADIF knows: give its name, such as 2m or 70cm, or a "
            "frequency in MHz");
  TEntryOptions from;
  // A day without hour and minute is refused, not filled up with 0000.
  from.From = "20240507";
  EXPECT_EQ(errorOf(from), "the period's start '20240507' is not a UTC time YYYYMMDDHHMM");
  TEntryOptions until;
  // Twelve digits, but there is no 30 February: the date is checked, not just its form.
  until.Until = "202402301200";
  EXPECT_EQ(errorOf(until), "the period's end '202402301200' is not a UTC time YYYYMMDDHHMM");
  TEntryOptions backwards;
  backwards.From = "202405071400";
  backwards.Until = "202405071359";
  EXPECT_EQ(errorOf(backwards), "the period starts at 202405071400, after its end at 202405071359");
  TEntryOptions settings;
  settings.Settings = {"CToSc=1"};
  EXPECT_EQ(errorOf(settings),
            "setting 'CToSc=1': CToSc is worked out from the QSOs and cannot be set");
}

}  // namespace
}  // namespace kestrane
