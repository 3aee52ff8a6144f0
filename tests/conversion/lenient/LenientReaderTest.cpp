// SPDX-License-Identifier: MIT
// Lenient reading of logs that depart from the layout as real contest
// programs write them. Each deviant log is held against a mended twin that
// the default reader accepts: lenient reading must fill the same record as
// the default reader fills from the twin, with the warnings given.

#include "LenientReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "EdiLog.h"
#include "Errors.h"
#include "ReadEdiFile.h"
#include "RecordingSink.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

using Lines = std::vector<std::string>;
using test::TEdiLog;

// Replaces the header line that begins with key.
TEdiLog WithHeader(TEdiLog log, const std::string& key, const std::string& line) {
  // Each header line that begins with key is replaced, and a key that matches no line leaves the
  // log as it was. The key is matched from the line's first character, so "[REG" reaches the
  // opening line "[REG1TEST;1]" too.
  for (std::string& header : log.Header)
    if (header.starts_with(key)) header = line;
  return log;
}

TEdiLog WithoutHeader(TEdiLog log, const std::string& key) {
  std::erase_if(log.Header, [&](const std::string& line) { return line.starts_with(key); });
  return log;
}

// Replaces field (counted from 1) of QSO line number.
TEdiLog WithField(TEdiLog log, int number, int field, const std::string& value) {
  // QSO numbers count from 1 and the vector from 0. The reference points into the log passed by
  // value, so the caller's log stays as it was and calls can be nested to change several fields.
  std::string& line = log.Qsos[number - 1];
  std::size_t begin = 0;
  // Each step moves begin just past the next ';'. For field 3 of "240506;1201;X;1" it goes from 0
  // to 7 to 12, the "X". The line must have the field: past the last ';', find gives npos, and
  // adding 1 would wrap begin to 0, the first field.
  for (int skipped = 1; skipped < field; ++skipped) begin = line.find(';', begin) + 1;
  const std::size_t end = line.find(';', begin);
  // For a line's last field end is npos, and replace cuts the resulting huge length down to what
  // is left of the line.
  line.replace(begin, end - begin, value);
  return log;
}

TEdiLog WithQsos(TEdiLog log, Lines qsos) {
  // Only the QSO lines change here. A case whose count is to differ from the number of entries in
  // Qsos sets CountLine itself.
  log.Qsos = std::move(qsos);
  return log;
}

// Holds one record and one century for each reader, so that a log and its mended twin can be read
// side by side and compared. A test gets a fresh fixture, but within a test the members last from
// read to read, so in a loop each case after the first reads into a record that the case before
// has filled.
class LenientReaderTest : public ::testing::Test {
 protected:
  // Reads bytes leniently into lenient_; returns the warnings as
  // "LINE: TEXT" and the invalid-file report, if any, last.
  Lines ReadLeniently(const std::string& bytes) {
    // The same name is written for each read; the expected reports in
    // ReportsWhatItCannotReadAsAnInvalidFile build their path from it.
    const std::string path = dir_.Write("lenient.edi", bytes);
    test::TRecordingSink sink;
    bool stopped = false;
    try {
      // Only TSilentStop counts as the reader giving up on a file. Another exception leaves this
      // method and fails the test.
      ReadEdiFileLeniently(path, *lenient_, lenientCentury_, sink);
    } catch (const TSilentStop&) {
      stopped = true;
    }
    for (const TDiagnostic& diagnostic : sink.Diagnostics) EXPECT_EQ(diagnostic.Path, path);
    Lines seen = sink.GroupedWarnings();
    const std::string report = sink.InvalidFileReport();
    // The two must go together: the exception carries no text to the caller here, so the report in
    // the sink is what tells why the run stopped.
    EXPECT_EQ(stopped, !report.empty()) << "a stop without its report, or a report without a stop";
    if (stopped) {
      EXPECT_EQ(sink.Diagnostics.back().Kind, "layout") << "the report comes after the warnings";
      // The report is appended after the grouped warnings, so an expected list names the warnings
      // first and the report as its last entry.
      seen.push_back(report);
    }
    return seen;
  }

  // Reads the mended twin with the default reader into default_.
  void ReadDefault(const std::string& bytes) {
    // The twin has its own file, record and century, so nothing the lenient reader leaves behind
    // can reach the values it is measured against.
    const std::string path = dir_.Write("default.edi", bytes);
    test::TNothingExpected sink;
    ReadEdiFile(path, *default_, defaultCentury_, sink);
  }

  // Every value of the two records that goes into an output.
  static void ExpectSameRecord(const TContestLog& actual, const TContestLog& expected,
                               const std::string& name) {
    // LineNumber is left out of the comparison on purpose of the cases: a log with blank lines or
    // a short header has its QSOs on other lines than its twin. QsosKeepTheirLineNumbersInTheFile
    // checks the numbers instead.
    EXPECT_EQ(actual.ContestName.View(), expected.ContestName.View()) << name;
    EXPECT_EQ(actual.Band.View(), expected.Band.View()) << name;
    EXPECT_EQ(actual.Comment.View(), expected.Comment.View()) << name;
    EXPECT_EQ(actual.StationCall.View(), expected.StationCall.View()) << name;
    EXPECT_EQ(actual.StationLocator.View(), expected.StationLocator.View()) << name;
    // A differing count ends this function before the loop can compare entries that only one
    // record has. It does not end the calling test, which goes on with its next case.
    ASSERT_EQ(actual.QsoCount, expected.QsoCount) << name;
    // QSOs are stored from index 1, so the last one is at QsoCount itself.
    for (int number = 1; number <= expected.QsoCount; ++number) {
      const TQsoEntry& a = actual.Qsos[number];
      const TQsoEntry& e = expected.Qsos[number];
      const std::string where = name + ", QSO " + std::to_string(number);
      EXPECT_EQ(a.QsoDate.View(), e.QsoDate.View()) << where;
      EXPECT_EQ(a.QsoTime.View(), e.QsoTime.View()) << where;
      EXPECT_EQ(a.Call.View(), e.Call.View()) << where;
      EXPECT_EQ(a.Mode.View(), e.Mode.View()) << where;
      EXPECT_EQ(a.SentRst.View(), e.SentRst.View()) << where;
      EXPECT_EQ(a.SentNr.View(), e.SentNr.View()) << where;
      EXPECT_EQ(a.RcvdRst.View(), e.RcvdRst.View()) << where;
      EXPECT_EQ(a.RcvdNr.View(), e.RcvdNr.View()) << where;
      EXPECT_EQ(a.RcvdExchange.View(), e.RcvdExchange.View()) << where;
      EXPECT_EQ(a.Locator.View(), e.Locator.View()) << where;
      EXPECT_EQ(a.Points.View(), e.Points.View()) << where;
    }
  }

  test::TTempDir dir_;
  std::unique_ptr<TContestLog> lenient_ = std::make_unique<TContestLog>();
  std::unique_ptr<TContestLog> default_ = std::make_unique<TContestLog>();
  TCentury lenientCentury_, defaultCentury_;
};

// Line 1 of a TEdiLog is its first line, 38 "[Remarks]", 39 the count line and
// 40 the first QSO line.
TEST_F(LenientReaderTest, ReadsEachDeviationAsItsWriterMeant) {
  // The variants below are copies of this log with one kind of departure each. In most cases it is
  // also the mended twin, so the departure must leave no trace in the record.
  const TEdiLog valid;
  const Lines validLines = valid.Lines();
  const std::string longCall = "SP9ABCDEFGHIJKLMNOP";
  TEdiLog shortHeader;
  // Only the first line and twelve keys remain. TName, TDate and PBand are among them, the keys
  // whose absence draws a warning, so this case expects none.
  shortHeader.Header = {"[REG1TEST;1]", "TName=Test Contest", "TDate=20240506;20240507",
                        "PCall=SM5XYZ", "PWWLo=JO89AB", "PExch=", "PSect=SINGLE",
                        "PBand=144 MHz", "RName=Op", "MOpe1=", "SPowe=", "CQSOs=", "CToSc="};
  TEdiLog otherCase = valid;
  // The changed keys include two that fill the record, TName and PBand, the latter also with a
  // blank before it. If either were missed, the contest name or band would differ from the twin's.
  for (std::string& line : otherCase.Header) {
    if (line.starts_with("RAdr1")) line = "Radr1=";
    if (line.starts_with("MOpe2")) line = "Mope2=";
    if (line.starts_with("TName")) line = "TNAME=Test Contest";
    if (line.starts_with("PBand")) line = " pband=144 MHz";
  }
  TEdiLog reordered = valid;
  // The reversal starts at the second line, since the log must still open with its "[REG1TEST;1]"
  // line.
  std::reverse(reordered.Header.begin() + 1, reordered.Header.end());
  TEdiLog unknownKeys = valid;
  unknownKeys.Header.insert(unknownKeys.Header.begin() + 5, "LSoft=xlog version 2.0.13");
  unknownKeys.Header.push_back("CsExcs=0;0;1");
  unknownKeys.Header.push_back("a header line without a key");
  TEdiLog blankLines = valid;
  blankLines.Header.insert(blankLines.Header.begin() + 3, "");
  blankLines.Remarks = {"", "remark", "  "};
  blankLines.Closing = {"", "", "[END; Test]", ""};
  TEdiLog blankAmongQsos = valid;
  // The count is 3 although Qsos has six entries, because blank lines are not QSOs. Were they
  // counted, a warning about the count would join the one about the blank lines.
  blankAmongQsos.CountLine = "[QSORecords;3]";
  blankAmongQsos.Qsos = {"", test::QsoLine(1), " ", test::QsoLine(2), "\t", test::QsoLine(3)};
  TEdiLog announcesMore = valid;
  announcesMore.CountLine = "[QSORecords;4]";
  TEdiLog announcesFewer = valid;
  announcesFewer.CountLine = "[QSORecords;1]";
  TEdiLog noNumber = valid;
  noNumber.CountLine = "[QSORecords;]";
  TEdiLog otherCount = valid;
  otherCount.CountLine = " [qsorecords; 3 ] ";
  TEdiLog noQsos = WithQsos(valid, {});
  TEdiLog otherCountNoQsos = noQsos;
  otherCountNoQsos.CountLine = "[qsorecords;0]";
  TEdiLog countRemark = valid;
  // None of these may be taken for the count line. The fourth has the full form of one, but
  // another remark follows it; in MoreQsoLinesThanALogHoldsAreReadAsCounted a line of that form
  // with a QSO line right after it is taken.
  countRemark.Remarks = {"[qsorecords;1] is a remark", "[QSORecords;9] so is this", "x",
                         "[qsorecords;3]", "[QSORecords"};
  TEdiLog emptyRecord = valid;
  emptyRecord.CountLine = "[QSORecords;3]";
  emptyRecord.Qsos.insert(emptyRecord.Qsos.begin() + 1, " ;;;;;;;;;;;;;;");
  // A CW twin with reports of three digits. It shows that the mode decides where a fused value is
  // split: "59001" in phone gives 59 and 1, while "579002" here gives 579 and 2.
  const TEdiLog cw = WithField(WithField(WithField(valid, 2, 4, "2"), 2, 5, "599"), 2, 7, "579");
  // The default reader keeps an LF in its count line and drops it as the
  // line's last character; lenient reading ends the line there, so that its
  // count line lacks the "]", and a first QSO line that does not begin with
  // the digits of its date must still confirm it.
  TEdiLog cutCountLine = WithField(valid, 1, 1, "]40506");
  cutCountLine.CountLine = "[QSORecords;3\n";
  TEdiLog duplicateName = valid;
  duplicateName.Header.push_back("tname=Another Contest");
  duplicateName.Header.push_back("TName=Third Contest");

  const struct {
    const char* name;
    std::string bytes;
    TEdiLog mended;
    Lines warnings;
  } cases[] = {
      {"LF line ends", valid.Text("\n"), valid, {}},
      {"CR line ends", valid.Text("\r"), valid, {}},
      {"LF first, then CR LF", "[REG1TEST;1]\n" + valid.Text().substr(14), valid, {}},
      {"CR LF first, then LF",
       "[REG1TEST;1]\r\n" + test::JoinLines({validLines.begin() + 1, validLines.end()}, "\n"),
       valid,
       {"2: line ends in LF alone, unlike the first line; read as a line end "
        "(and 41 more lines like it)"}},
      {"byte-order mark", "\xEF\xBB\xBF" + valid.Text(), valid, {}},
      {"blank lines before the first line", "\r\n  \r\n\r\n" + valid.Text(), valid, {}},
      {"another first line", WithHeader(valid, "[REG", "[REGITEST;1]").Text(), valid, {}},
      {"header keys in other case", otherCase.Text(), valid, {}},
      {"header keys in another order", reordered.Text(), valid, {}},
      {"short header", shortHeader.Text(), valid, {}},
      {"unknown and misspelt keys", unknownKeys.Text(), valid, {}},
      {"blank lines in header, remarks and after the QSOs", blankLines.Text(), valid, {}},
      {"no TName=", WithoutHeader(valid, "TName=").Text(), WithHeader(valid, "TName=", "TName="),
       {"0: no TName= line; contest name left empty"}},
      {"no TDate=", WithoutHeader(valid, "TDate=").Text(), valid,
       {"0: no TDate= line; each QSO's century taken from its year (00-79: 20, 80-99: 19)"}},
      {"TDate= without a year", WithHeader(valid, "TDate=", "TDate=;").Text(), valid,
       {"3: TDate= value ';' begins with no year; each QSO's century taken from its year "
        "(00-79: 20, 80-99: 19)"}},
      {"no PBand=", WithoutHeader(valid, "PBand=").Text(), WithHeader(valid, "PBand=", "PBand="),
       {"0: no PBand= line; band written as ?"}},
      {"band as a frequency", WithHeader(valid, "PBand=", "PBand=145 MHz").Text(), valid,
       {"10: band '145 MHz' read as 2m"}},
      {"band spelt otherwise", WithHeader(valid, "PBand=", "PBand=1.3 GHz").Text(),
       WithHeader(valid, "PBand=", "PBand=1,3 GHz"), {"10: band '1.3 GHz' read as 23cm"}},
      {"duplicate key", duplicateName.Text(), valid,
       {"38: TName= given again; the first one is kept (and 1 more line like it)"}},
      {"blanks around header values", WithHeader(valid, "TName=", "TName= Test Contest ").Text(),
       valid, {"2: blanks around contest name ' Test Contest ' dropped"}},
      {"blank lines among the QSO lines", blankAmongQsos.Text(), valid,
       {"40: blank line among the QSO lines skipped (and 2 more lines like it)"}},
      {"count announces more than follow", announcesMore.Text(), valid,
       {"39: count line announces 4 QSOs but 3 follow; all 3 read"}},
      {"count announces fewer than follow", announcesFewer.Text(), valid,
       {"39: count line announces 1 QSO but 3 follow; all 3 read"}},
      {"count without a number", noNumber.Text(), valid,
       {"39: count line '[QSORecords;]' gives no number"}},
      {"count line in another form", otherCount.Text(), valid,
       {"39: count line ' [qsorecords; 3 ] ' read as 3"}},
      {"count line in another form, no QSOs", otherCountNoQsos.Text(), noQsos,
       {"39: count line '[qsorecords;0]' read as 0"}},
      {"remarks that look like count lines", countRemark.Text(), valid, {}},
      {"count line cut by an LF, a QSO line without its date's digits", cutCountLine.Text(),
       WithField(valid, 1, 1, "]40506"),
       {"39: line ends in LF alone, unlike the first line; read as a line end",
        "40: blank line among the QSO lines skipped"}},
      {"empty record", emptyRecord.Text(), valid, {"41: empty QSO record skipped"}},
      {"serial with a trailing character",
       WithField(WithField(valid, 1, 8, "001/"), 3, 6, "3a").Text(), valid,
       {"40: received serial number '001/' read as 1 (and 1 more line like it)"}},
      {"serial fused with the locator",
       WithField(WithField(valid, 2, 8, "002 JO31AA"), 2, 10, "").Text(), valid,
       {"41: received serial number and locator '002 JO31AA' read as 2 and JO31AA"}},
      {"report fused with the serial, phone",
       WithField(WithField(valid, 1, 5, "59001"), 1, 6, "").Text(), valid,
       {"40: sent report and serial number '59001' read as 59 and 1"}},
      {"report fused with the serial, CW",
       WithField(WithField(cw, 2, 7, "579002"), 2, 8, "").Text(), cw,
       {"41: received report and serial number '579002' read as 579 and 2"}},
      {"blanks around values",
       WithField(WithField(WithField(valid, 1, 3, " CALL1 "), 2, 4, "1 "), 3, 6, "3 ").Text(),
       valid,
       {"40: blanks around call ' CALL1 ' dropped (and 2 more lines like it)"}},
      {"15th field and duplicate flag",
       WithQsos(valid, {test::QsoLine(1) + "D;x;y", test::QsoLine(2), test::QsoLine(3)}).Text(),
       valid, {}},
      {"value too long for its field", WithField(valid, 2, 3, longCall).Text(),
       WithField(valid, 2, 3, longCall),
       {"41: call 'SP9ABCDEFGHIJKLMNOP' cut to 14 characters"}},
      {"mode written as a name", WithField(valid, 1, 4, "ssb").Text(), valid,
       {"40: mode code 'ssb' read as SSB"}},
      {"mode not understood", WithField(valid, 1, 4, "PSK").Text(), WithField(valid, 1, 4, "12"),
       {"40: mode code 'PSK' not understood; mode left empty"}},
      {"serial not understood", WithField(valid, 1, 6, "#1").Text(), WithField(valid, 1, 6, ""),
       {"40: sent serial number '#1' not understood; left empty"}},
  };
  // Both records are reused from case to case, so a value the lenient reader fails to set shows up
  // as one left over from an earlier case, unless the two happen to be equal.
  for (const auto& c : cases) {
    ReadDefault(c.mended.Text());
    EXPECT_EQ(ReadLeniently(c.bytes), c.warnings) << c.name;
    ExpectSameRecord(*lenient_, *default_, c.name);
  }
}

// Tries both sides of the split between the centuries: years 00 to 79 get 20 and 80 to 99 get 19,
// so 79 becomes 2079 and 80 becomes 1980. A date that does not begin with a year, "x", gets 20 and
// is kept as "20x".
TEST_F(LenientReaderTest, CenturyFromEachQsosYearWhenTheHeaderGivesNone) {
  const TEdiLog log = WithQsos(WithoutHeader(TEdiLog(), "TDate="),
                            {"991231;2359;A;1;59;1;59;1;;JO31AA;1", "000101;0001;B;1;59;2;59;2;;JO31AA;1",
                             "790101;0001;C;1;59;3;59;3;;JO31AA;1", "800101;0001;D;1;59;4;59;4;;JO31AA;1",
                             "x;0001;E;1;59;5;59;5;;JO31AA;1"});
  // The one warning is for the missing TDate= line. The date "x" draws none of its own.
  ASSERT_EQ(ReadLeniently(log.Text()).size(), 1u);
  EXPECT_EQ(lenient_->Qsos[1].QsoDate.View(), "19991231");
  EXPECT_EQ(lenient_->Qsos[2].QsoDate.View(), "20000101");
  EXPECT_EQ(lenient_->Qsos[3].QsoDate.View(), "20790101");
  EXPECT_EQ(lenient_->Qsos[4].QsoDate.View(), "19800101");
  EXPECT_EQ(lenient_->Qsos[5].QsoDate.View(), "20x");
}

// The record carries over from file to file: what a log lacks must not keep
// the value of the log before.
TEST_F(LenientReaderTest, ALogWithoutHeaderValuesKeepsNothingOfTheLogBefore) {
  // Fills the record and the century first; without this read the checks below would pass on a
  // fresh record too.
  ASSERT_EQ(ReadLeniently(TEdiLog().Text()), Lines());
  TEdiLog bare;
  bare.Header = {"[REG1TEST;1]"};
  bare.Closing = {};
  // The three are the warnings for the missing TName=, TDate= and PBand= lines. The missing call,
  // locator and closing line must draw none, though the checks below expect the first two empty.
  EXPECT_EQ(ReadLeniently(bare.Text()).size(), 3u);
  EXPECT_EQ(lenient_->ContestName.View(), "");
  EXPECT_EQ(lenient_->Band.View(), "?");
  EXPECT_EQ(lenient_->StationCall.View(), "");
  EXPECT_EQ(lenient_->StationLocator.View(), "");
  EXPECT_EQ(lenient_->Comment.View(),
            "Unknown logging software! Converted to ADIF by Kestrane v1.0 by Ulvmark");
  // With no TDate= line the century comes from the QSO's own year: 24 lies in 00 to 79, which
  // gives 20.
  EXPECT_EQ(lenient_->Qsos[1].QsoDate.View(), "20240506");
}

TEST_F(LenientReaderTest, QsosKeepTheirLineNumbersInTheFile) {
  const TEdiLog valid;
  // With CR CR LF or LF CR every line is followed by an empty one, so line n moves to 2n - 1: 40
  // becomes 79, 41 becomes 81 and 42 becomes 83. In the last case two blank lines in front move
  // the first QSO to 42, and the blank one at 43 moves the others to 44 and 45.
  const struct {
    const char* name;
    std::string bytes;
    std::vector<int> lines;
  } cases[] = {
      {"CR LF", valid.Text(), {40, 41, 42}},
      {"LF", valid.Text("\n"), {40, 41, 42}},
      {"CR", valid.Text("\r"), {40, 41, 42}},
      {"CR CR LF gives an empty line", valid.Text("\r\r\n"), {79, 81, 83}},
      {"LF CR gives an empty line", valid.Text("\n\r"), {79, 81, 83}},
      {"blank lines", "\n\n" + WithQsos(valid, {test::QsoLine(1), "", test::QsoLine(2),
                                                test::QsoLine(3)}).Text("\n"),
       {42, 44, 45}},
  };
  for (const auto& c : cases) {
    ReadLeniently(c.bytes);
    // Stops the test before the loop reads entries that this case did not fill, which would hold
    // the line numbers of the case before.
    ASSERT_EQ(lenient_->QsoCount, 3) << c.name;
    for (int number = 1; number <= 3; ++number)
      EXPECT_EQ(lenient_->Qsos[number].LineNumber, c.lines[number - 1]) << c.name;
  }
}

TEST_F(LenientReaderTest, ControlZEndsTheInputAndLongLinesAreCutWithAWarning) {
  TEdiLog log;
  // A complete QSO line stands right after the Control-Z. Reading past it would add a fourth QSO
  // or put its text into the comment.
  log.Closing = {"[END; Test]\x1A" + test::QsoLine(4)};
  ReadLeniently(log.Text("\n"));
  EXPECT_EQ(lenient_->QsoCount, 3);
  EXPECT_EQ(lenient_->Comment.View(), "To EDI:  Test. Converted to ADIF by Kestrane v1.0 by Ulvmark.");

  // Lines longer than the reader's buffer, around QSO lines that are not:
  // each is read up to its first 65536 characters. A comment takes fewer.
  log.Remarks = {std::string(200'000, 'r')};
  log.Closing = {"[END; " + std::string(100'000, 'c') + "]"};
  EXPECT_EQ(ReadLeniently(log.Text("\n")),
            Lines{"39: line of 200000 characters cut to 65536 characters; the rest not read "
                  "(and 1 more line like it)"});
  EXPECT_EQ(lenient_->QsoCount, 3);
  EXPECT_EQ(lenient_->Qsos[3].Call.View(), "CALL3");
  // The comment holds 150 characters: 9 of "To EDI:  " and 141 of the closing text. Nothing is
  // left for the words that otherwise follow it.
  EXPECT_EQ(lenient_->Comment.View(), "To EDI:  " + std::string(141, 'c'));

  // A QSO line cut: the fields that lie in its first 65536 characters are
  // read, the others are empty. One just as long as that is read whole.
  const std::string exchange(70'000, 'e');
  log.Remarks.clear();
  log.Closing = {"[END; Test]"};
  // The fields before the exchange take 26 characters. The second line has 26 + 70000 + 9 = 70035,
  // and its cut leaves 65510 of the exchange and nothing of the locator. The third has 26 + 65510
  // = 65536, exactly the limit, so it is not cut; only its exchange is too long for the field.
  log.Qsos = {test::QsoLine(1), "240506;1201;X;1;59;2;57;2;" + exchange + ";JO31AA;5",
              "240506;1202;Y;1;59;3;57;3;" + std::string(65536 - 26, 'e')};
  EXPECT_EQ(ReadLeniently(log.Text()),
            (Lines{"41: line of 70035 characters cut to 65536 characters; the rest not read",
                   "41: exchange '" + std::string(80, 'e') +
                       "... (65510 characters)' cut to 20 characters (and 1 more line like it)"}));
  ASSERT_EQ(lenient_->QsoCount, 3);
  EXPECT_EQ(lenient_->Qsos[2].RcvdExchange.View(), std::string(20, 'e'));
  EXPECT_EQ(lenient_->Qsos[2].Locator.View(), "");
  EXPECT_EQ(lenient_->Qsos[3].Call.View(), "Y");
}

// What lenient reading cannot make sense of stops the run as in the default
// mode, with the same report, after the warnings held so far.
TEST_F(LenientReaderTest, ReportsWhatItCannotReadAsAnInvalidFile) {
  // The report is compared letter for letter, so this text must stay exactly as the reader gives
  // it.
  const auto report = [&](int line, const std::string& key) {
    return "Error: file " + dir_.Path("lenient.edi") + " is not an vaild edi file (line" +
           std::to_string(line) + " must be '" + key + "')";
  };
  const Lines header = TEdiLog().Lines();
  TEdiLog tooMany;
  tooMany.Qsos.clear();
  // One QSO line more than a record holds, 10000 in all.
  for (int number = 1; number <= kMaxQsos + 1; ++number) tooMany.Qsos.push_back(test::QsoLine(number));
  // A count that the default reader reads is read as it reads it
  // (MoreQsoLinesThanALogHoldsAreReadAsCounted); this one it does not read.
  tooMany.CountLine = "[QSORecords;]";
  // A report names the line where the reader looked in vain: 1 for an empty file, 4 after three
  // blank lines. The binary case gives its length outright, since a string built from the literal
  // alone would end at the first zero byte, after eight characters.
  const struct {
    const char* name;
    std::string bytes;
    Lines expected;
  } cases[] = {
      {"empty file", "", {report(1, "[REG1TEST;1]")}},
      {"blank lines only", "\n \n\t\n", {report(4, "[REG1TEST;1]")}},
      {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 17), {report(1, "[REG1TEST;1]")}},
      {"header without a first line", TEdiLog().Text().substr(14), {report(1, "[REG1TEST;1]")}},
      {"no count line",
       "[REG1TEST;1]\r\n" + test::JoinLines({header.begin() + 1, header.begin() + 38}, "\n") +
           "remark\n",
       {"2: line ends in LF alone, unlike the first line; read as a line end "
        "(and 37 more lines like it)",
        report(40, "[QSORecords;N]")}},
      {"more QSO lines than the record holds", tooMany.Text(),
       {"39: count line '[QSORecords;]' gives no number",
        report(39, "[QSORecords;N] with N at most 9999")}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadLeniently(c.bytes), c.expected) << c.name;
}

// A log that the default reader converts converts leniently too: where more
// QSO lines follow its count than a log holds, it is read as the default
// reader reads it, the counted QSOs and the line after them as the closing
// line, with a warning.
TEST_F(LenientReaderTest, MoreQsoLinesThanALogHoldsAreReadAsCounted) {
  TEdiLog log;
  log.Qsos.clear();
  for (int number = 1; number <= kMaxQsos + 1; ++number) log.Qsos.push_back(test::QsoLine(number));
  // A count below zero is announced as 0 QSOs. With 9999, the most a log holds, just one of the
  // 10000 lines is left over, and it is taken as the closing line.
  const struct {
    std::string count;
    std::string announced;
  } cases[] = {{"20", "20 QSOs"}, {"0", "0 QSOs"}, {"-3", "0 QSOs"}, {"9999", "9999 QSOs"}};
  for (const auto& c : cases) {
    log.CountLine = "[QSORecords;" + c.count + "]";
    ReadDefault(log.Text());
    EXPECT_EQ(ReadLeniently(log.Text()),
              Lines{"39: more than 9999 QSO lines follow, more than a log holds; read as the "
                    "layout reads the log: the " + c.announced +
                    " its count line announces, then its closing line"})
        << c.count;
    ExpectSameRecord(*lenient_, *default_, c.count);
  }
  // A count line in another form before the default reader's, and the QSO
  // lines between them, which the default reader takes as remarks: its
  // reading still.
  log.Remarks = {"[qsorecords;5]"};
  log.Remarks.insert(log.Remarks.end(), log.Qsos.begin(), log.Qsos.end());
  log.CountLine = "[QSORecords;2]";
  log.Qsos = {test::QsoLine(1), test::QsoLine(2)};
  ReadDefault(log.Text());
  EXPECT_EQ(ReadLeniently(log.Text()),
            (Lines{"39: count line '[qsorecords;5]' read as 5",
                   "39: more than 9999 QSO lines follow, more than a log holds; read as the "
                   "layout reads the log: the 2 QSOs its count line announces, then its closing "
                   "line"}));
  ExpectSameRecord(*lenient_, *default_, "a count line in another form before");
  EXPECT_EQ(lenient_->QsoCount, 2);
}

// The reader reports every warning as it finds it, a kind once per line,
// and makes a text only where the sink asks for it.
TEST_F(LenientReaderTest, ReportsEachWarningAndMakesOnlyTheTextsAskedFor) {
  // A sink that wants a text for the first warning of each kind only. The reader offers a warning
  // without its text first: true accepts it so, false asks for it again through Report with the
  // text made. Either way it enters Seen once, in the order found.
  class TFirstTexts final : public TDiagnosticSink {
   public:
    void Report(const TDiagnostic& diagnostic) override { Seen.push_back(diagnostic); }
    bool ReportWithoutText(const TDiagnostic& diagnostic) override {
      EXPECT_EQ(diagnostic.Text, "");
      if (std::none_of(Seen.begin(), Seen.end(),
                       [&](const TDiagnostic& seen) { return seen.Kind == diagnostic.Kind; }))
        return false;
      Seen.push_back(diagnostic);
      return true;
    }
    std::vector<TDiagnostic> Seen;
  };
  const Lines lines = WithField(WithField(TEdiLog(), 1, 3, " CALL1 "), 1, 4, "1 ").Lines();
  const std::string path = dir_.Write(
      "lenient.edi", "[REG1TEST;1]\r\n" + test::JoinLines({lines.begin() + 1, lines.end()}, "\n"));
  TFirstTexts sink;
  ReadEdiFileLeniently(path, *lenient_, lenientCentury_, sink);

  ASSERT_EQ(sink.Seen.size(), 43u) << "42 lines end in LF; line 40 has blanks twice";
  std::vector<int> lineEnds;
  for (const TDiagnostic& warning : sink.Seen) {
    EXPECT_EQ(warning.Path, path);
    EXPECT_EQ(warning.Severity, TSeverity::kWarning);
    if (warning.Kind == "line-end") lineEnds.push_back(warning.Line);
  }
  std::vector<int> expected(42);
  // Fills in 2 to 43, the lines after the first, in the order they must be reported.
  std::iota(expected.begin(), expected.end(), 2);
  EXPECT_EQ(lineEnds, expected);
  EXPECT_EQ(sink.Seen[0].Text, "line ends in LF alone, unlike the first line; read as a line end");
  EXPECT_EQ(sink.Seen[1].Text, "");
  EXPECT_EQ(sink.Seen[39].Kind, "blanks");
  EXPECT_EQ(sink.Seen[39].Line, 40);
  EXPECT_EQ(sink.Seen[39].Text, "blanks around call ' CALL1 ' dropped");
}

TEST_F(LenientReaderTest, ReadsTheLargestLog) {
  TEdiLog log;
  log.Qsos.clear();
  // Exactly as many QSO lines as the record holds, one fewer than the logs that draw a warning or
  // a report above. The last one must land at index kMaxQsos, with no warning.
  for (int number = 1; number <= kMaxQsos; ++number) log.Qsos.push_back(test::QsoLine(number));
  EXPECT_EQ(ReadLeniently(log.Text("\n")), Lines());
  EXPECT_EQ(lenient_->QsoCount, kMaxQsos);
  EXPECT_EQ(lenient_->Qsos[kMaxQsos].Call.View(), "CALL9999");
}

}  // namespace
}  // namespace kestrane
