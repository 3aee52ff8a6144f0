// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "Errors.h"
#include "MessageLines.h"
#include "ReaderFixture.h"
#include "ReadEdiFile.h"
#include "RecordingSink.h"

namespace kestrane {
namespace {

class QsoSectionTest : public test::ReaderFixture {
 protected:
  // A valid header, "[Remarks]", then the given lines.
  std::string ReadSection(const std::vector<std::string>& section) {
    auto lines = test::HeaderLines();
    lines.push_back("[Remarks]");
    lines.insert(lines.end(), section.begin(), section.end());
    return Read(lines);
  }

  // The conversion error's line and message: "LINE: MESSAGE".
  std::string ConversionError(const std::vector<std::string>& section) {
    try {
      ReadSection(section);
    } catch (const TConvertError& error) {
      const TDiagnostic& diagnostic = error.Diagnostic();
      EXPECT_EQ(diagnostic.Path, dir_.Path("log.edi"));
      EXPECT_EQ(diagnostic.Kind, "number");
      EXPECT_EQ(diagnostic.Severity, TSeverity::kError);
      EXPECT_EQ(diagnostic.Text, error.what());
      return std::to_string(diagnostic.Line) + ": " + error.what();
    }
    // Matches none of the expected messages, so a section that is accepted by mistake fails its
    // comparison.
    return "no conversion error";
  }
};

// The comment of a log that has nothing but blank lines, or no line at all, after its QSOs.
constexpr const char* kUnknown =
    "Unknown logging software! Converted to ADIF by Kestrane v1.0 by Ulvmark";

// The serials are normalised, "007" to "7" and "$1F" to "31", while the reports and points stay as
// written, blank and leading zero included. Fields after the eleventh are ignored.
TEST_F(QsoSectionTest, ReadsEveryFieldOfAQsoLine) {
  ASSERT_EQ(ReadSection({"[QSORecords;1]",
                         "240506;1432;N0CALL;1;59 ;007;57;$1F;EXCH;JO31AA;012;x;y;z;w"}),
            "");
  ASSERT_EQ(log_->QsoCount, 1);
  // Entries count from 1, so the first QSO is Qsos[1].
  const TQsoEntry& qso = log_->Qsos[1];
  EXPECT_EQ(qso.QsoDate.View(), "20240506");
  EXPECT_EQ(qso.QsoTime.View(), "1432");
  EXPECT_EQ(qso.Call.View(), "N0CALL");
  EXPECT_EQ(qso.Mode.View(), "SSB");
  EXPECT_EQ(qso.SentRst.View(), "59 ");
  EXPECT_EQ(qso.SentNr.View(), "7");
  EXPECT_EQ(qso.RcvdRst.View(), "57");
  EXPECT_EQ(qso.RcvdNr.View(), "31");
  EXPECT_EQ(qso.Locator.View(), "JO31AA");
  EXPECT_EQ(qso.Points.View(), "012");
  EXPECT_EQ(qso.RcvdExchange.View(), "EXCH");
  EXPECT_EQ(qso.LineNumber, 40) << "[Remarks] is line 38, the count line 39";
}

// A blank line within the count is a QSO with empty fields, not a line to skip. Values are cut to
// the width of their field: 14 characters for a call, 4 for a serial, 6 for points.
TEST_F(QsoSectionTest, ShortLinesLongValuesAndEmptyFields) {
  ASSERT_EQ(ReadSection({"[QSORecords;4]", "", "20240506;1200;ABCDEFGHIJKLMNOPQRST;;;12345;;-12345",
                         "240506;;;9;;;;;;JO31AA;1234567", ";;;10"}),
            "");
  const TQsoEntry& empty = log_->Qsos[1];
  // The century is put before the date even when the date is empty.
  EXPECT_EQ(empty.QsoDate.View(), "20");
  EXPECT_EQ(empty.Mode.View(), "NONE");
  EXPECT_EQ(empty.SentNr.View(), "");
  EXPECT_EQ(empty.Points.View(), "");
  const TQsoEntry& cut = log_->Qsos[2];
  // The eight-digit date still gets the century in front, making "2020240506", which is then cut
  // to eight characters.
  EXPECT_EQ(cut.QsoDate.View(), "20202405");
  EXPECT_EQ(cut.Call.View(), "ABCDEFGHIJKLMN");
  EXPECT_EQ(cut.SentNr.View(), "1234");
  // The minus sign takes one of the four places.
  EXPECT_EQ(cut.RcvdNr.View(), "-123");
  EXPECT_EQ(log_->Qsos[3].Mode.View(), "ATV");
  EXPECT_EQ(log_->Qsos[3].Points.View(), "123456");
  // A mode number without a name never takes another QSO's mode.
  EXPECT_EQ(log_->Qsos[4].Mode.View(), "");
}

TEST_F(QsoSectionTest, FindsTheCountLineAfterTheRemarks) {
  // Lines that do not start with exactly "[QSORecords;" are remarks, whatever their likeness. The
  // last character of the count line is dropped unseen, so "[QSORecords;12" without its bracket
  // counts 1. Zero and negative counts are kept as they are and read no QSOs.
  const struct {
    const char* name;
    std::vector<std::string> section;
    std::int32_t count;
  } cases[] = {
      {"no remarks", {"[QSORecords;1]", test::QsoLine(1)}, 1},
      {"remarks", {"remark", "", "[qsorecords;3]", "[QSORecords", "[QSORecords;2]",
                   test::QsoLine(1), test::QsoLine(2)}, 2},
      {"leading blank", {"[QSORecords; 2]", test::QsoLine(1), test::QsoLine(2)}, 2},
      {"hexadecimal", {"[QSORecords;$2]", test::QsoLine(1), test::QsoLine(2)}, 2},
      {"no bracket", {"[QSORecords;12", test::QsoLine(1)}, 1},
      {"zero", {"[QSORecords;0]", test::QsoLine(1)}, 0},
      {"negative", {"[QSORecords;-2]", test::QsoLine(1)}, -2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadSection(c.section), "") << c.name;
    EXPECT_EQ(log_->QsoCount, c.count) << c.name;
  }
}

// Each names the line of its number: the count line, or the QSO line.
TEST_F(QsoSectionTest, RejectedNumbersStopWithTheConversionError) {
  // The count is the text after the ';' less its last character, so in "12] " the blank goes and
  // the bracket stays. Longer count texts are cut to 75 characters. On a QSO line the mode is
  // converted first, then the serial sent, then the one received, and the first that fails is
  // named: '3 ' and not '12 '.
  const struct {
    std::vector<std::string> section;
    std::string message;
  } cases[] = {
      {{"[QSORecords;12] "}, "39: '12]' is not a valid integer value"},
      {{"[QSORecords;]"}, "39: '' is not a valid integer value"},
      {{"remark", "[QSORecords;1] starts like a count line"},
       "40: '1] starts like a count lin' is not a valid integer value"},
      {{"[QSORecords;" + std::string(80, '7') + "]"},
       "39: '" + std::string(75, '7') + "' is not a valid integer value"},
      {{"[QSORecords;1]", "240506;1200;X;SSB;59;1;59;1"},
       "40: 'SSB' is not a valid integer value"},
      {{"[QSORecords;1]", "240506;1200;X;3 ;59;12 ;59;1"},
       "40: '3 ' is not a valid integer value"},
      {{"[QSORecords;2]", test::QsoLine(1), "240506;1200;X;1;59;12 ;59;x"},
       "41: '12 ' is not a valid integer value"},
      {{"[QSORecords;1]", "240506;1200;X;1;59;1;59;A1"}, "40: 'A1' is not a valid integer value"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConversionError(c.section), c.message);
}

// A check reads past a QSO line with a bad number to the next, reporting
// each such line in the one reading; a bad count leaves nothing to read on.
TEST_F(QsoSectionTest, ReadingOnReportsEveryQsoLineWithABadNumber) {
  auto lines = test::EdiLines({test::QsoLine(1), "240506;1201;X;SSB;59;2;57;2x", test::QsoLine(3),
                               "240506;1203;Y;1;59;4 ;57;4", test::QsoLine(5)});
  const std::string path = dir_.Write("numbers.edi", test::JoinLines(lines));
  test::TRecordingSink sink;
  ReadEdiFile(path, *log_, century_, sink, {}, TBadNumbers::kReadOn);
  // Must stop the test on a wrong count, as the next lines index into the diagnostics.
  ASSERT_EQ(sink.Diagnostics.size(), 2u);
  EXPECT_EQ(StopLine(sink.Diagnostics[0]), path + ":41: 'SSB' is not a valid integer value.");
  EXPECT_EQ(StopLine(sink.Diagnostics[1]), path + ":43: '4 ' is not a valid integer value.");
  for (const TDiagnostic& diagnostic : sink.Diagnostics) {
    EXPECT_EQ(diagnostic.Severity, TSeverity::kError);
    EXPECT_EQ(diagnostic.Kind, "number");
  }
  // The lines with bad numbers keep their places in the table, so the fifth QSO is still entry 5.
  EXPECT_EQ(log_->QsoCount, 5);
  EXPECT_EQ(log_->Qsos[5].Call.View(), "CALL5");
  EXPECT_EQ(log_->Comment.View(), "To EDI:  Test. Converted to ADIF by Kestrane v1.0 by Ulvmark.");

  // The end of the input after them still breaks the layout.
  lines.resize(lines.size() - 2);
  test::TRecordingSink early;
  EXPECT_THROW(ReadEdiFile(dir_.Write("early.edi", test::JoinLines(lines)), *log_, century_,
                           early, {}, TBadNumbers::kReadOn),
               TSilentStop);
  ASSERT_EQ(early.Diagnostics.size(), 3u);
  EXPECT_EQ(early.Diagnostics[2].Line, 44);
  EXPECT_EQ(early.Diagnostics[2].Expected, "a QSO line");

  lines[38] = "[QSORecords;x]";
  test::TRecordingSink count;
  try {
    ReadEdiFile(dir_.Write("count.edi", test::JoinLines(lines)), *log_, century_, count, {},
                TBadNumbers::kReadOn);
    ADD_FAILURE() << "a bad count does not stop the reading";
  } catch (const TConvertError& error) {
    EXPECT_EQ(error.Diagnostic().Line, 39);
  }
  // A bad count is thrown and not reported to the sink as well; a caller that looks at the sink
  // alone would miss it.
  EXPECT_TRUE(count.Diagnostics.empty());
}

TEST_F(QsoSectionTest, BuildsTheCommentFromTheClosingLine) {
  const std::string longLine(300, 'c');
  // The first line after the QSOs that is not blank is taken, whatever it holds. Leading blanks
  // go, then the first five characters and the last one, so "[END; Logger 2.1]" leaves " Logger
  // 2.1" and the comment has two blanks. The whole comment is cut to 150 characters: "To EDI: "
  // takes 8, which leaves 142 of the long line and nothing of the ending.
  const struct {
    const char* name;
    std::vector<std::string> after;
    std::string comment;
  } cases[] = {
      {"typical", {"[END; Logger 2.1]"},
       "To EDI:  Logger 2.1. Converted to ADIF by Kestrane v1.0 by Ulvmark."},
      {"empty", {"[END;]"}, "To EDI: . Converted to ADIF by Kestrane v1.0 by Ulvmark."},
      {"short", {"[END"}, "To EDI: . Converted to ADIF by Kestrane v1.0 by Ulvmark."},
      {"blanks before", {"", "  ", "\t [END;abc]", "ignored"},
       "To EDI: abc. Converted to ADIF by Kestrane v1.0 by Ulvmark."},
      {"surplus QSO line", {test::QsoLine(9), "[END;x]"},
       "To EDI: " + test::QsoLine(9).substr(5, test::QsoLine(9).size() - 6) +
           ". Converted to ADIF by Kestrane v1.0 by Ulvmark."},
      {"nothing", {}, kUnknown},
      {"blank lines only", {"", "   ", ""}, kUnknown},
      {"Ctrl-Z", {"\x1A[END;x]"}, kUnknown},
      {"300 characters", {longLine}, "To EDI: " + longLine.substr(5, 142)},
  };
  for (const auto& c : cases) {
    auto section = std::vector<std::string>{"[QSORecords;1]", test::QsoLine(1)};
    section.insert(section.end(), c.after.begin(), c.after.end());
    ASSERT_EQ(ReadSection(section), "") << c.name;
    EXPECT_EQ(log_->Comment.View(), c.comment) << c.name;
  }
}

// The blank line is skipped and the QSO line taken for the closing line: less its first five
// characters and its last, "240506;1200;X;1" is "6;1200;X;".
TEST_F(QsoSectionTest, CountOfZeroTakesTheNextLineAsClosingLine) {
  ASSERT_EQ(ReadSection({"[QSORecords;0]", "", "240506;1200;X;1"}), "");
  EXPECT_EQ(log_->Comment.View(),
            "To EDI: 6;1200;X;. Converted to ADIF by Kestrane v1.0 by Ulvmark.");
}

// The reader neither clears the table nor touches the entries above the new count, so code that
// uses the log must stop at QsoCount. Entry 4 here is still that of the first file.
TEST_F(QsoSectionTest, EntriesAboveTheCountKeepTheEarlierFilesQsos) {
  ASSERT_EQ(Read(test::EdiLinesWithQsos(120)), "");
  ASSERT_EQ(Read(test::EdiLinesWithQsos(3)), "");
  EXPECT_EQ(log_->QsoCount, 3);
  EXPECT_EQ(log_->Qsos[3].Call.View(), "CALL3");
  EXPECT_EQ(log_->Qsos[4].Call.View(), "CALL4");
  EXPECT_EQ(log_->Qsos[120].Call.View(), "CALL120");
  // A negative count writes no entry at all, so even the first one stays.
  ASSERT_EQ(ReadSection({"[QSORecords;-1]"}), "");
  EXPECT_EQ(log_->Qsos[1].Call.View(), "CALL1");
}

// Input that ends too early, and counts the table cannot hold, are reported
// as invalid files at the line where they go wrong, never padded or cut.
TEST_F(QsoSectionTest, ReportsInputThatEndsEarlyAndCountsTooLarge) {
  auto qsos = std::vector<std::string>{"[QSORecords;3]", test::QsoLine(1)};
  EXPECT_EQ(ReadSection({"remark"}), ReportFor(40, "[QSORecords;N]"));
  EXPECT_EQ(ReadSection({}), ReportFor(39, "[QSORecords;N]"));
  EXPECT_EQ(ReadSection(qsos), ReportFor(41, "a QSO line"));
  // The count is checked against the table before QSO lines are read: the report names the count
  // line and not the QSO line missing after it.
  EXPECT_EQ(ReadSection({"[QSORecords;10000]"}),
            ReportFor(39, "[QSORecords;N] with N at most 9999"));
  // $7FFFFFFF converts, to 2147483647, so this is a count too large and not a conversion error.
  EXPECT_EQ(ReadSection({"remark", "[QSORecords;$7FFFFFFF]"}),
            ReportFor(40, "[QSORecords;N] with N at most 9999"));
}

// A QSO line longer than the reader keeps reads as the whole line reads:
// each field from where it stands, every number converted whole. Each line
// is read from the reader's own buffer, where a line of a few thousand
// characters lies whole, and from one so small that every line runs past
// its end, as the pieces a long line comes in.
TEST_F(QsoSectionTest, LongQsoLinesReadAsTheWholeLineReads) {
  const std::string million(1'000'000, '0');
  const std::string blanks(1'000'000, ' ');
  const std::string longCall(5000, 'C');
  const std::string exchange(3000, 'e');
  const std::string error = "' is not a valid integer value";
  // Either the fields are given or a message, not both. 400 twos as a date become the century and
  // six of them, "20222222". The bad serial of a million zeros, a 7 and a blank counts 1000002
  // characters. Errors keep the order mode, serial sent, serial received, whichever of them are
  // long. The long 12th field is no number, yet it does no harm as it is ignored.
  const struct {
    const char* name;
    std::string line;
    // Date, time, call, mode, serials, exchange, locator and points as the
    // record holds them; or the conversion error.
    std::vector<std::string> fields;
    // Empty for a line that reads without an error.
    std::string message;
  } cases[] = {
      {"long call", "240506;1200;" + longCall + ";2;599;001;579;002;EX;JO31AA;10",
       {"20240506", "1200", std::string(14, 'C'), "CW", "1", "2", "EX", "JO31AA", "10"}, ""},
      {"long exchange before the locator", "240506;1200;X;1;59;1;57;2;" + exchange + ";JO31AA;7",
       {"20240506", "1200", "X", "SSB", "1", "2", std::string(20, 'e'), "JO31AA", "7"}, ""},
      {"a million leading zeros", "240506;1200;X;" + blanks + "3;59;" + million + "7;57;-" +
                                      million + "12345;;JO31AA;1",
       {"20240506", "1200", "X", "SSB/CW", "7", "-123", "", "JO31AA", "1"}, ""},
      {"hexadecimal after zeros", "240506;1200;X;1;59;$" + million + "1F;57;0x" + million + "0;;;",
       {"20240506", "1200", "X", "SSB", "31", "0", "", "", ""}, ""},
      {"a long 12th field", "240506;1200;X;1;59;1;57;2;;JO31AA;99;" + million + "x",
       {"20240506", "1200", "X", "SSB", "1", "2", "", "JO31AA", "99"}, ""},
      {"long fields cut", std::string(400, '2') + ";" + std::string(400, '3') + ";X;1;59;1;57;2;" +
                              ";" + std::string(400, 'J') + ";" + std::string(400, '9'),
       {"20222222", "3333", "X", "SSB", "1", "2", "", "JJJJJJ", "999999"}, ""},
      {"a line that ends in its call", "240506;1200;" + longCall,
       {"20240506", "1200", std::string(14, 'C'), "NONE", "", "", "", "", ""}, ""},
      {"a long number that does not convert", "240506;1200;X;1;59;" + million + "7 ;57;1",
       {}, "'" + std::string(80, '0') + "... (1000002 characters)" + error},
      {"a short bad mode before it", "240506;1200;X;SSB;59;" + million + "7 ;57;1", {},
       "'SSB" + error},
      {"a long bad mode before a short bad serial", "240506;1200;X;" + blanks + "x;59;1x;57;1", {},
       "'" + std::string(80, ' ') + "... (1000001 characters)" + error},
      {"a long good mode, a long bad serial, a short bad one",
       "240506;1200;X;" + million + "1;59;" + std::string(200, '1') + ";57;x", {},
       "'" + std::string(80, '1') + "... (200 characters)" + error},
      {"a short bad serial received after a long good one",
       "240506;1200;X;1;59;" + million + "5;57;5 ", {}, "'5 " + error},
  };
  for (const auto& c : cases) {
    const std::string path =
        dir_.Write("long.edi", test::JoinLines(test::EdiLines({test::QsoLine(1), c.line})));
    // Size 0 selects the reader's own buffer. The other size has to hold the padding too, which
    // leaves about a thousand characters for text.
    for (const std::size_t size : {std::size_t{0}, TLineView::kPadding + 1000}) {
      const std::string where = std::string(c.name) + (size == 0 ? ", whole" : ", in pieces");
      // Declared outside the try block, so it outlives the reading that works in it.
      std::vector<char> buffer(size);
      test::TNothingExpected sink;
      try {
        ReadEdiFile(path, *log_, century_, sink, buffer);
      } catch (const TConvertError& stop) {
        // An error where none is expected fails here as well, since the message of the case is
        // then empty.
        EXPECT_EQ(stop.Diagnostic().Text, c.message) << where;
        EXPECT_EQ(stop.Diagnostic().Line, 41) << where;
        // After an error the entry may be half filled, so its fields are not compared.
        continue;
      }
      // Reached only if nothing was thrown, so a case that expects an error fails here.
      ASSERT_EQ(c.message, "") << where;
      ASSERT_EQ(log_->QsoCount, 2) << where;
      const TQsoEntry& qso = log_->Qsos[2];
      EXPECT_EQ((std::vector<std::string>{
                    std::string(qso.QsoDate.View()), std::string(qso.QsoTime.View()),
                    std::string(qso.Call.View()), std::string(qso.Mode.View()),
                    std::string(qso.SentNr.View()), std::string(qso.RcvdNr.View()),
                    std::string(qso.RcvdExchange.View()), std::string(qso.Locator.View()),
                    std::string(qso.Points.View())}),
                c.fields)
          << where;
      // The pieces of a long line must count as one line, or the number would drift.
      EXPECT_EQ(qso.LineNumber, 41) << where;
      // Shows that the reader found the start of the closing line again after the long one.
      EXPECT_EQ(log_->Comment.View(), "To EDI:  Test. Converted to ADIF by Kestrane v1.0 by Ulvmark.")
          << where;
    }
  }
}

// Every other line is read for its first characters and for what ends it:
// a long line reads so whole, and cut to what the reader keeps.
TEST_F(QsoSectionTest, LongLinesOutsideTheQsosReadAsTheWholeLineReads) {
  const std::string longText(3000, 'y');
  // 75 characters, just what is kept of a count text, so the 2 is the last one read and the 'y's
  // behind it are cut off.
  const std::string countText = std::string(74, ' ') + "2";
  const struct {
    const char* name;
    std::size_t index;  // of the line replaced in a log of two QSOs
    std::string line;
    // Empty if the file is read to its end. Only then are the values below it compared.
    std::string stop;   // the report's line and key, or the conversion error
    std::string name_, band, comment;
  } cases[] = {
      {"first line", 0, "[REG1TEST;1]" + longText, "1|[REG1TEST;1]", "", "", ""},
      {"contest name", 1, "TName=" + longText, "", std::string(75, 'y'), "2m", ""},
      {"band", 9, "PBand=144 MHz" + longText, "", "Test Contest", "", ""},
      {"key of a long line", 20, "MOPE1=" + longText, "21|MOpe1=", "", "", ""},
      {"remarks line", 37, "[Remarks]" + longText, "38|[Remarks]", "", "", ""},
      {"count text of 75 characters", 38, "[QSORecords;" + countText + longText, "", "Test Contest",
       "2m", ""},
      {"count text that does not convert", 38,
       "[QSORecords;" + std::string(73, ' ') + "2x" + longText,
       "'" + std::string(73, ' ') + "2x' is not a valid integer value", "", "", ""},
      {"closing line", 41, "[END; " + longText, "", "Test Contest", "2m",
       "To EDI:  " + std::string(141, 'y')},
  };
  // The band case is no error: with text behind it "144 MHz" is not a spelling of the table, so
  // the band is empty. In the closing line "To EDI: " and the blank take 9 of the 150 characters,
  // leaving 141 for the 'y's.
  for (const auto& c : cases) {
    std::vector<std::string> lines = test::EdiLinesWithQsos(2);
    lines[c.index] = c.line;
    const std::string path = dir_.Write("long.edi", test::JoinLines(lines));
    for (const std::size_t size : {std::size_t{0}, TLineView::kPadding + 1000}) {
      const std::string where = std::string(c.name) + (size == 0 ? ", whole" : ", in pieces");
      std::vector<char> buffer(size);
      test::TRecordingSink sink;
      // Collects either kind of stop as text and stays empty if there is none, so that one
      // comparison covers all three outcomes.
      std::string stop;
      try {
        ReadEdiFile(path, *log_, century_, sink, buffer);
      } catch (const TSilentStop& layout) {
        // A layout fault gives its line and what was expected there, as in "21|MOpe1=".
        stop = std::to_string(layout.Diagnostic().Line) + "|" + layout.Diagnostic().Expected;
      } catch (const TConvertError& error) {
        stop = error.Diagnostic().Text;
      }
      EXPECT_EQ(stop, c.stop) << where;
      // A stopped reading leaves the log partly filled, so its values mean nothing here.
      if (!c.stop.empty()) continue;
      EXPECT_EQ(log_->ContestName.View(), c.name_) << where;
      EXPECT_EQ(log_->Band.View(), c.band) << where;
      EXPECT_EQ(log_->QsoCount, 2) << where;
      // The QSO after the changed line must still be found where it belongs.
      EXPECT_EQ(log_->Qsos[2].Call.View(), "CALL2") << where;
      // An empty comment marks a case that does not look at it.
      if (!c.comment.empty()) {
        EXPECT_EQ(log_->Comment.View(), c.comment) << where;
      }
    }
  }
}

// The largest count allowed fills the entry at index kMaxQsos itself, as entries count from 1; a
// table with one place fewer would be overrun.
TEST_F(QsoSectionTest, ReadsTheLargestLog) {
  ASSERT_EQ(Read(test::EdiLinesWithQsos(kMaxQsos)), "");
  EXPECT_EQ(log_->QsoCount, kMaxQsos);
  EXPECT_EQ(log_->Qsos[kMaxQsos].Call.View(), "CALL9999");
}

}  // namespace
}  // namespace kestrane
