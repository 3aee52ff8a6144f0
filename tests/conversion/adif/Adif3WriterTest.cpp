// SPDX-License-Identifier: MIT
// The ADIF 3.1.4 file: its header, the fields of each record, and what is
// left out with a warning.

#include "Adif3Writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <random>

#include "RecordingSink.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

using namespace std::chrono;

// 2024-05-06 07:08:09 UTC.
const sys_seconds kCreated = sys_days{year{2024} / 5 / 6} + hours{7} + minutes{8} + seconds{9};

const std::string kHeader =
    "ADIF 3.1.4 written by Kestrane 1.0 from EDI contest logs\r\n"
    "<ADIF_VER:5>3.1.4\r\n"
    "<PROGRAMID:8>Kestrane\r\n"
    "<PROGRAMVERSION:3>1.0\r\n"
    "<CREATED_TIMESTAMP:15>20240506 070809\r\n"
    "<EOH>\r\n";

void SetExample(TContestLog& log) {
  log.ContestName.Assign("TEST CONTEST");
  log.Band.Assign("2m");
  log.StationCall.Assign("sm5xyz/p");
  log.StationLocator.Assign("jo89ab");
  log.QsoCount = 1;
  TQsoEntry& qso = log.Qsos[1];
  qso.Call.Assign("n0call");
  qso.QsoDate.Assign("20030906");
  qso.QsoTime.Assign("1432");
  qso.Mode.Assign("SSB");
  qso.SentRst.Assign("59 ");
  qso.SentNr.Assign("12");
  qso.RcvdRst.Assign(" 57");
  qso.RcvdNr.Assign("3");
  qso.RcvdExchange.Assign("EX");
  qso.Locator.Assign("jo31aa");
  qso.Points.Assign("312");
  qso.LineNumber = 41;
}

// The record of the example QSO. JO89AB (centre 59.0625 N 16.0417 E) to
// JO31AA (51.0208 N 6.0417 E) is 1095.47 km by the haversine formula,
// worked out apart from this program.
const std::string kExampleRecord =
    "<CALL:6>N0CALL <QSO_DATE:8>20030906 <TIME_ON:4>1432 <BAND:2>2m <MODE:3>SSB "
    "<RST_SENT:2>59 <STX:2>12 <RST_RCVD:2>57 <SRX:1>3 <SRX_STRING:2>EX "
    "<GRIDSQUARE:6>JO31AA <MY_GRIDSQUARE:6>JO89AB <STATION_CALLSIGN:8>SM5XYZ/P "
    "<CONTEST_ID:12>TEST CONTEST <DISTANCE:4>1095 <APP_KESTRANE_QSO_PTS:3>312 <EOR>\r\n";

class Adif3WriterTest : public ::testing::Test {
 protected:
  Adif3WriterTest() { SetExample(*log_); }

  // The file written for logs, one after the other; the warnings, as the
  // command-line converter prints them, in warnings_.
  std::string Written(const std::vector<const TContestLog*>& logs) {
    warnings_.clear();
    const std::string path = dir_.Path("out.adi");
    {
      TTextWriter out(path);
      TAdif3Writer adif(out, kCreated);
      for (const TContestLog* log : logs) {
        test::TRecordingSink sink;
        TFileDiagnostics warnings(sink, "log.edi");
        adif.WriteLog(*log, warnings);
        for (const TDiagnostic& warning : sink.Diagnostics) {
          EXPECT_EQ(warning.Path, "log.edi");
          EXPECT_EQ(warning.Severity, TSeverity::kWarning);
          EXPECT_TRUE(warning.Kind.starts_with("adif3-")) << warning.Kind;
        }
        for (const std::string& line : sink.GroupedWarnings())
          warnings_ += "log.edi:" + line + "\n";
      }
      out.Close();
    }
    return test::ReadBytes(path);
  }

  // The record of the example QSO after change.
  std::string RecordWith(const std::function<void(TContestLog&, TQsoEntry&)>& change) {
    SetExample(*log_);
    change(*log_, log_->Qsos[1]);
    const std::string text = Written({log_.get()});
    EXPECT_TRUE(text.starts_with(kHeader));
    return text.substr(kHeader.size());
  }

  test::TTempDir dir_;
  std::unique_ptr<TContestLog> log_ = std::make_unique<TContestLog>();
  std::string warnings_;
};

TEST_F(Adif3WriterTest, WritesOneHeaderThenOneLinePerQso) {
  EXPECT_EQ(Written({log_.get()}), kHeader + kExampleRecord);
  EXPECT_EQ(warnings_, "");
}

TEST_F(Adif3WriterTest, EachFieldFromItsSourceOrLeftOut) {
  // A row changes the example QSO; its field is then written as Field, or,
  // with Field empty, left out (the record has no Absent tag) with Warning.
  struct TCase {
    std::string_view Name;
    std::function<void(TContestLog&, TQsoEntry&)> Change;
    std::string Field, Absent = {}, Warning = {};
  } const cases[] = {
      {"call in capitals", [](auto&, auto& q) { q.Call.Assign("dl1abc/p"); }, "<CALL:8>DL1ABC/P "},
      {"empty call", [](auto&, auto& q) { q.Call.Assign(""); }, "", "<CALL:"},
      {"leap day", [](auto&, auto& q) { q.QsoDate.Assign("20240229"); }, "<QSO_DATE:8>20240229 "},
      {"no such day", [](auto&, auto& q) { q.QsoDate.Assign("20160231"); }, "", "<QSO_DATE:",
       "log.edi:41: QSO date '20160231' is not a real date; QSO_DATE left out\n"},
      {"century alone", [](auto&, auto& q) { q.QsoDate.Assign("20"); }, "", "<QSO_DATE:",
       "log.edi:41: QSO date '20' is not a real date; QSO_DATE left out\n"},
      // All its bytes zero, as a "TDate=" and a date field of NUL bytes give.
      {"zero bytes", [](auto&, auto& q) { q.QsoDate.Assign(std::string(8, '\0')); }, "",
       "<QSO_DATE:",
       "log.edi:41: QSO date '\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00' is not a real date; "
       "QSO_DATE left out\n"},
      {"no such time", [](auto&, auto& q) { q.QsoTime.Assign("2475"); }, "", "<TIME_ON:",
       "log.edi:41: QSO time '2475' is not a real time HHMM; TIME_ON left out\n"},
      {"empty time", [](auto&, auto& q) { q.QsoTime.Assign(""); }, "", "<TIME_ON:"},
      {"microwave band", [](auto& l, auto&) { l.Band.Assign("1.25cm"); }, "<BAND:6>1.25cm "},
      {"unknown band", [](auto& l, auto&) { l.Band.Assign("?"); }, "", "<BAND:"},
      {"empty band", [](auto& l, auto&) { l.Band.Assign(""); }, "", "<BAND:"},
      {"band outside ADIF", [](auto& l, auto&) { l.Band.Assign("12cm"); }, "", "<BAND:",
       "log.edi:0: band '12cm' is not an ADIF band; BAND left out\n"},
      {"mixed mode sent SSB", [](auto&, auto& q) { q.Mode.Assign("SSB/CW"); }, "<MODE:3>SSB "},
      {"mixed mode sent CW", [](auto&, auto& q) { q.Mode.Assign("CW/SSB"); }, "<MODE:2>CW "},
      {"ATV", [](auto&, auto& q) { q.Mode.Assign("ATV"); }, "<MODE:3>ATV "},
      {"no mode", [](auto&, auto& q) { q.Mode.Assign("NONE"); }, "", "<MODE:"},
      {"mode out of range", [](auto&, auto& q) { q.Mode.Assign(""); }, "", "<MODE:"},
      {"report blanks", [](auto&, auto& q) { q.SentRst.Assign(" 5 "); }, "<RST_SENT:1>5 "},
      {"blank report", [](auto&, auto& q) { q.RcvdRst.Assign("   "); }, "", "<RST_RCVD:"},
      {"serial zero", [](auto&, auto& q) { q.SentNr.Assign("0"); }, "<STX:1>0 "},
      {"negative serial", [](auto&, auto& q) { q.RcvdNr.Assign("-5"); }, "", "<SRX:",
       "log.edi:41: serial number '-5' is not a non-negative integer; SRX left out\n"},
      {"empty serial", [](auto&, auto& q) { q.SentNr.Assign(""); }, "", "<STX:"},
      {"no exchange", [](auto&, auto& q) { q.RcvdExchange.Assign(""); }, "", "<SRX_STRING:"},
      {"long exchange", [](auto&, auto& q) { q.RcvdExchange.Assign("A <B> C;D"); },
       "<SRX_STRING:9>A <B> C;D "},
      {"square only", [](auto&, auto& q) { q.Locator.Assign("jo31"); }, "<GRIDSQUARE:4>JO31 "},
      {"short locator", [](auto&, auto& q) { q.Locator.Assign("KN2"); }, "", "<DISTANCE:",
       "log.edi:41: locator 'KN2' is not a Maidenhead locator of 4, 6 or 8 characters; "
       "GRIDSQUARE and DISTANCE left out\n"},
      {"subsquare past X", [](auto&, auto& q) { q.Locator.Assign("JP79XY"); }, "", "<GRIDSQUARE:",
       "log.edi:41: locator 'JP79XY' is not a Maidenhead locator of 4, 6 or 8 characters; "
       "GRIDSQUARE and DISTANCE left out\n"},
      {"no locator", [](auto&, auto& q) { q.Locator.Assign(""); }, "", "<DISTANCE:"},
      {"station locator bad", [](auto& l, auto&) { l.StationLocator.Assign("JO8"); }, "",
       "<MY_GRIDSQUARE:",
       "log.edi:0: PWWLo= locator 'JO8' is not a Maidenhead locator of 4, 6 or 8 characters; "
       "MY_GRIDSQUARE and DISTANCE left out\n"},
      {"no station locator", [](auto& l, auto&) { l.StationLocator.Assign(""); }, "",
       "<DISTANCE:"},
      // JO89AB to JO89AB: one square.
      {"same square", [](auto&, auto& q) { q.Locator.Assign("JO89AB"); }, "<DISTANCE:1>0 "},
      {"no station call", [](auto& l, auto&) { l.StationCall.Assign(""); }, "",
       "<STATION_CALLSIGN:"},
      {"no contest name", [](auto& l, auto&) { l.ContestName.Assign(""); }, "", "<CONTEST_ID:"},
      // With the station's fields, longer than their copy of a known size.
      {"longest contest name",
       [](auto& l, auto&) { l.ContestName.Assign(std::string(75, 'N')); },
       "<CONTEST_ID:75>" + std::string(75, 'N') + " <DISTANCE:4>1095 "},
      {"points with blanks", [](auto&, auto& q) { q.Points.Assign(" 012 "); },
       "<APP_KESTRANE_QSO_PTS:3>012 "},
      {"negative points", [](auto&, auto& q) { q.Points.Assign("-4"); },
       "<APP_KESTRANE_QSO_PTS:2>-4 "},
      {"points not a number", [](auto&, auto& q) { q.Points.Assign("12a"); }, "",
       "<APP_KESTRANE_QSO_PTS:",
       "log.edi:41: QSO points '12a' are not an integer; APP_KESTRANE_QSO_PTS left out\n"},
      {"no points", [](auto&, auto& q) { q.Points.Assign(""); }, "", "<APP_KESTRANE_QSO_PTS:"},
  };
  for (const TCase& c : cases) {
    const std::string record = RecordWith(c.Change);
    EXPECT_TRUE(record.ends_with(" <EOR>\r\n")) << c.Name << ": " << record;
    EXPECT_TRUE(record.starts_with("<")) << c.Name << ": " << record;
    if (!c.Field.empty()) {
      EXPECT_NE(record.find(c.Field), std::string::npos) << c.Name << ": " << record;
    }
    if (!c.Absent.empty()) {
      EXPECT_EQ(record.find(c.Absent), std::string::npos) << c.Name << ": " << record;
    }
    EXPECT_EQ(record.find(":0>"), std::string::npos) << c.Name << ": " << record;
    EXPECT_EQ(warnings_, c.Warning) << c.Name;
  }
}

TEST_F(Adif3WriterTest, TextsThatAreNotAsciiAreTransliteratedWithOneWarningPerFile) {
  const std::string record = RecordWith([](TContestLog& log, TQsoEntry& qso) {
    log.ContestName.Assign("Tr\xC3\xA9" "fle \xC5\xBDilina");
    qso.Call.Assign("oh\xE9zz");
    qso.RcvdExchange.Assign("K\xC3\xB8" "ge");
  });
  EXPECT_NE(record.find("<CONTEST_ID:13>Trefle Zilina "), std::string::npos) << record;
  EXPECT_NE(record.find("<CALL:5>OH?ZZ "), std::string::npos) << record;
  EXPECT_NE(record.find("<SRX_STRING:4>Koge "), std::string::npos) << record;
  EXPECT_EQ(warnings_,
            "log.edi:0: text that is not plain ASCII written as 'Trefle Zilina' (letters "
            "transliterated; bytes that are not UTF-8 and control characters as '?') "
            "(and 2 more lines like it)\n");
}

TEST_F(Adif3WriterTest, DistancesOfOneToFiveDigitsAreThoseOfTheFormula) {
  // The writer keeps the formula's sines and cosines per row and column of
  // squares and puts the km's digits together itself: each distance must be
  // the formula's own, rounded as std::lround rounds. From JO89AB, the
  // example's station, to the same square and on to the far side of the
  // earth; the log's second QSO is the first again, from what was kept.
  const std::string_view locators[] = {"JO89AB", "JO89AC", "JO89BB", "jo89", "JO88AB",
                                       "JO59", "KO85MR", "IO91WM", "FN31PR", "RE78IR",
                                       "AA00AA", "JO89AB"};
  const TGeoPoint station = *LocatorCentre("JO89AB");
  TContestLog& log = *log_;
  log.QsoCount = static_cast<int>(std::size(locators));
  std::string expected = kHeader;
  for (int number = 1; number <= log.QsoCount; ++number) {
    const std::string_view locator = locators[number - 1];
    log.Qsos[number] = log.Qsos[1];
    log.Qsos[number].Locator.Assign(locator);
    std::string capitals(locator);
    for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string km =
        std::to_string(std::lround(GreatCircleKm(station, *LocatorCentre(locator))));
    std::string record = kExampleRecord;
    record.replace(record.find("<GRIDSQUARE:6>JO31AA"), 20,
                   "<GRIDSQUARE:" + std::to_string(locator.size()) + ">" + capitals);
    record.replace(record.find("<DISTANCE:4>1095"), 16,
                   "<DISTANCE:" + std::to_string(km.size()) + ">" + km);
    expected += record;
  }
  EXPECT_EQ(Written({log_.get()}), expected);
}

// A QSO none of whose values ADIF can take would be a record of the log's
// own fields, or a bare <EOR> that readers drop: it gives a warning and no
// record, with the log's fields or without, and the QSOs around it keep
// theirs.
TEST_F(Adif3WriterTest, AQsoWithNothingToWriteGivesAWarningAndNoRecord) {
  TContestLog& log = *log_;
  log.QsoCount = 3;
  log.Qsos[3] = log.Qsos[1];
  log.Qsos[3].LineNumber = 43;
  TQsoEntry nothing{};
  nothing.LineNumber = 42;
  TQsoEntry invalid = nothing;
  invalid.QsoDate.Assign("20x");
  for (const TQsoEntry& empty : {nothing, invalid}) {
    log.Qsos[2] = empty;
    for (const bool logFields : {true, false}) {
      SCOPED_TRACE(logFields ? "with the log's fields" : "without");
      if (!logFields) {
        log.ContestName.Clear();
        log.Band.Clear();
        log.StationCall.Clear();
        log.StationLocator.Clear();
      }
      const std::string text = Written({log_.get()});
      ASSERT_TRUE(text.starts_with(kHeader));
      const std::string records = text.substr(kHeader.size());
      EXPECT_EQ(std::count(records.begin(), records.end(), '\n'), 2) << records;
      EXPECT_EQ(records.find("<EOR>"), records.find("<EOR>\r\n<CALL:6>N0CALL ")) << records;
      EXPECT_TRUE(warnings_.ends_with(
          "log.edi:42: QSO line without a value ADIF can take; no record written\n"))
          << warnings_;
    }
    SetExample(log);
    log.QsoCount = 3;
  }
}

TEST_F(Adif3WriterTest, ATransliterationLongerThanItsTextHasItsWholeLength) {
  // Each U+00BD, two bytes, is transliterated into four characters, " 1/2":
  // the exchange's twenty bytes become forty.
  std::string exchange;
  for (int k = 0; k < 10; ++k) exchange += "\xC2\xBD";
  TAsciiTransliterator transliterator;
  const std::string ascii(transliterator.Transliterate(exchange));
  ASSERT_EQ(ascii.size(), 2 * exchange.size());
  const std::string record = RecordWith(
      [&](TContestLog&, TQsoEntry& qso) { qso.RcvdExchange.Assign(exchange); });
  const std::string field = "<SRX_STRING:" + std::to_string(ascii.size()) + ">" + ascii + " ";
  EXPECT_NE(record.find(" " + field + "<GRIDSQUARE:"), std::string::npos) << record;
}

TEST_F(Adif3WriterTest, RecordsOfAManyQsoLogRunPastTheOutputBuffer) {
  // Records are put together in the output buffer, or apart where its rest
  // is too small: thousands of them fill it many times over.
  TContestLog& log = *log_;
  log.QsoCount = 5000;
  for (int number = 2; number <= log.QsoCount; ++number) log.Qsos[number] = log.Qsos[1];
  std::string expected = kHeader;
  for (int number = 1; number <= log.QsoCount; ++number) expected += kExampleRecord;
  EXPECT_EQ(Written({log_.get()}), expected);
}

TEST_F(Adif3WriterTest, AModeStoredWithOtherBytesAfterItKeepsItsField) {
  // A record's text keeps whatever lay past its end before: the same mode
  // with other bytes after it, and modes that differ only in their size.
  const auto stored = [](std::string_view before, std::string_view mode) {
    TFixedText<6> text;
    text.Assign(before);
    text.Assign(mode);
    return text;
  };
  const TFixedText<6> modes[] = {stored("", "SSB"),       stored("SSB/CW", "SSB"),
                                 stored("SSTV", "SSB"),   stored("CW/SSB", "CW"),
                                 stored("", "CW"),        stored("SSB", "SSB/CW"),
                                 stored("CW/SSB", "C"),   stored("RTTY", "")};
  const std::string_view fields[] = {"<MODE:3>SSB ", "<MODE:3>SSB ", "<MODE:3>SSB ",
                                     "<MODE:2>CW ",  "<MODE:2>CW ",  "<MODE:3>SSB ",
                                     "",             ""};
  TContestLog& log = *log_;
  log.QsoCount = 0;
  std::string expected = kHeader;
  for (int round = 0; round < 2; ++round)
    for (std::size_t k = 0; k < std::size(modes); ++k) {
      TQsoEntry& qso = log.Qsos[++log.QsoCount];
      qso = log.Qsos[1];
      qso.Mode = modes[k];
      std::string record = kExampleRecord;
      const std::size_t at = record.find("<MODE:3>SSB ");
      record.replace(at, std::string_view("<MODE:3>SSB ").size(), fields[k]);
      expected += record;
    }
  EXPECT_EQ(Written({log_.get()}), expected);
}

TEST_F(Adif3WriterTest, SeveralLogsShareTheHeaderAndKeepTheirOwnStationValues) {
  auto second = std::make_unique<TContestLog>();
  SetExample(*second);
  second->ContestName.Assign("NAC UHF");
  second->Band.Assign("70cm");
  second->StationCall.Assign("OZ1XYZ");
  second->StationLocator.Assign("JO31AA");
  second->QsoCount = 2;
  second->Qsos[2] = second->Qsos[1];
  second->Qsos[2].Call.Assign("SM4ABC");
  auto empty = std::make_unique<TContestLog>();
  SetExample(*empty);
  empty->QsoCount = 0;

  const std::string text = Written({log_.get(), empty.get(), second.get()});
  const std::string secondRecord =
      "<QSO_DATE:8>20030906 <TIME_ON:4>1432 <BAND:4>70cm <MODE:3>SSB "
      "<RST_SENT:2>59 <STX:2>12 <RST_RCVD:2>57 <SRX:1>3 <SRX_STRING:2>EX "
      "<GRIDSQUARE:6>JO31AA <MY_GRIDSQUARE:6>JO31AA <STATION_CALLSIGN:6>OZ1XYZ "
      "<CONTEST_ID:7>NAC UHF <DISTANCE:1>0 <APP_KESTRANE_QSO_PTS:3>312 <EOR>\r\n";
  EXPECT_EQ(text, kHeader + kExampleRecord + "<CALL:6>N0CALL " + secondRecord +
                      "<CALL:6>SM4ABC " + secondRecord);
}

TEST_F(Adif3WriterTest, RecordsOfQsosWrittenAsTheyStandAreThoseOfQsosThatNeedChecks) {
  // Nearly every QSO's fields are written as they stand, which is the
  // writer's shortest way. Points with a blank before them need trimming
  // and take the way that checks every field, trimmed to the same value:
  // the records and warnings of both logs must be the same. The QSOs vary
  // every field, now and then with a value that is empty or left out with
  // a warning.
  std::mt19937 random(20240506);
  const auto pick = [&random](std::string_view chars, std::size_t min, std::size_t max) {
    std::string text(std::uniform_int_distribution<std::size_t>(min, max)(random), ' ');
    for (char& c : text)
      c = chars[std::uniform_int_distribution<std::size_t>(0, chars.size() - 1)(random)];
    return text;
  };
  const auto number = [&random](int max) {
    return std::uniform_int_distribution<int>(0, max)(random);
  };
  // value, or one time in twenty other.
  const auto mostly = [&number](std::string value, std::string other) {
    return number(19) == 0 ? other : value;
  };
  const auto twoDigits = [](int value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  };
  const std::string_view modes[] = {"SSB", "CW", "SSB/CW", "CW/SSB", "AM", "FM", "RTTY",
                                    "SSTV", "ATV", "NONE", ""};
  const std::string_view dates[] = {"20030906", "20030907", "19991231", "20240229"};

  TContestLog& plain = *log_;
  plain.QsoCount = 5000;
  for (int n = 1; n <= plain.QsoCount; ++n) {
    TQsoEntry& qso = plain.Qsos[n];
    qso.Call.Assign(mostly(pick("abcxyzABCXYZ0189/", 1, 14), ""));
    qso.QsoDate.Assign(mostly(std::string(dates[number(3)]), number(1) ? "20160231" : ""));
    qso.QsoTime.Assign(
        mostly(twoDigits(number(23)) + twoDigits(number(59)), number(1) ? "2475" : "12"));
    qso.Mode.Assign(modes[number(10)]);
    qso.SentRst.Assign(mostly(pick("579A+", 1, 3), ""));
    qso.RcvdRst.Assign(mostly(pick("579A-", 1, 3), ""));
    qso.SentNr.Assign(mostly(pick("0123456789", 1, 4), number(1) ? "-5" : ""));
    qso.RcvdNr.Assign(mostly(pick("0123456789", 1, 4), number(1) ? "1x" : ""));
    qso.RcvdExchange.Assign(number(1) == 0 ? "" : pick("AZaz09 <>:;/", 1, 20));
    const std::string square = pick("ABCDEFGHIJKLMNOPQR", 2, 2) + pick("0123456789", 2, 2);
    qso.Locator.Assign(mostly(number(1) ? square : square + pick("abcxAX", 2, 2),
                              number(1) ? "JP79XY" : ""));
    qso.Points.Assign(mostly(pick("0123456789", 1, 5), ""));
    qso.LineNumber = n;
  }
  // With a station that has no locator, no QSO has a distance.
  for (const std::string_view station : {"JO89ab", ""}) {
    plain.StationLocator.Assign(station);
    auto checked = std::make_unique<TContestLog>(plain);
    for (int n = 1; n <= checked->QsoCount; ++n) {
      TFixedText<6>& points = checked->Qsos[n].Points;
      points.Assign(" " + std::string(points.View()));
    }

    const std::string plainText = Written({&plain});
    const std::string plainWarnings = warnings_;
    EXPECT_EQ(Written({checked.get()}), plainText) << station;
    EXPECT_EQ(warnings_, plainWarnings) << station;
    for (const std::string_view field : {"<CALL:14>", "<SRX_STRING:20>", "<GRIDSQUARE:4>",
                                         "<STX:4>", "<APP_KESTRANE_QSO_PTS:5>"})
      EXPECT_NE(plainText.find(field), std::string::npos) << station << field;
    EXPECT_EQ(plainText.find("<DISTANCE:5>") != std::string::npos, !station.empty());
    for (const std::string_view left :
         {"QSO date", "QSO time", "serial number", "locator 'JP79XY'"})
      EXPECT_NE(plainWarnings.find(left), std::string::npos) << station << left;
  }
}

}  // namespace
}  // namespace kestrane
