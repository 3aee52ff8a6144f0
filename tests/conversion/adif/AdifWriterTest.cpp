// SPDX-License-Identifier: MIT
#include "AdifWriter.h"

#include <gtest/gtest.h>

#include "TestFiles.h"

namespace kestrane {
namespace {

// Writes a contest log as ADIF into a temporary file and compares the bytes read back. The
// constructor fills the record with a comment, a band, a contest name and one QSO; each test then
// changes what it is about, sets QsoCount and calls Written, which writes the file anew each time.
// GoogleTest makes a new fixture for each test, so changes to the record do not reach the next
// one. Expected texts are spelled out with their CRLF line ends and field lengths, as a length
// that is off by one would shift everything a reader finds after it.
class AdifWriterTest : public ::testing::Test {
 protected:
  AdifWriterTest() {
    log_->Comment.Assign("To EDI: Logger. Converted to ADIF by Kestrane v1.0 by Ulvmark.");
    log_->Band.Assign("2m");
    log_->ContestName.Assign("TEST CONTEST");
    // QSOs are counted from 1. QsoCount is not set here, so a test that wants this QSO written
    // must set it.
    TQsoEntry& qso = log_->Qsos[1];
    qso.Call.Assign("N0CALL");
    qso.QsoDate.Assign("20030906");
    qso.QsoTime.Assign("1432");
    qso.Mode.Assign("SSB");
    qso.SentRst.Assign("59");
    qso.SentNr.Assign("12");
    qso.RcvdRst.Assign("57");
    qso.RcvdNr.Assign("3");
    qso.Locator.Assign("JO31AA");
    qso.Points.Assign("312");
  }

  // The text of the block written for the record.
  std::string Written() {
    const std::string path = dir_.Path("out.adi");
    {
      // The writer is closed and gone before the file is read, so that no text is still waiting in
      // a buffer.
      TTextWriter out(path);
      TAdifWriter(out).WriteBlock(*log_);
      out.Close();
    }
    return test::ReadBytes(path);
  }

  // The comment comes first and has no tag or length of its own; the first field is the version,
  // whose 4 is the length of "1.00".
  static std::string Header(const std::string& comment) {
    return comment + "\r\n<adif_ver:4>1.00\r\n<eoh>\r\n";
  }

  test::TTempDir dir_;
  std::unique_ptr<TContestLog> log_ = std::make_unique<TContestLog>();
};

TEST_F(AdifWriterTest, WritesTheHeaderAndFourLinesPerQso) {
  log_->QsoCount = 1;
  EXPECT_EQ(Written(),
            Header("To EDI: Logger. Converted to ADIF by Kestrane v1.0 by Ulvmark.") +
                "<Call:6>N0CALL<QSO_Date:8>20030906<Time_On:4>1432<Band:2>2m<Mode:3>SSB\r\n"
                "<RST_SENT:2>59<STX:2>12<RST_RCVD:2>57<SRX:1>3\r\n"
                "<GRIDSQUARE:6>JO31AA<QRB:3>312<CONTEST_ID:12>TEST CONTEST\r\n"
                "<eor>\r\n");
}

TEST_F(AdifWriterTest, ContestNamesOfEveryLengthEndTheirLine) {
  // A short field is copied with less of its room than a long one: names
  // on either side of where that changes, and the longest.
  log_->QsoCount = 2;
  // A copy of the first QSO, so the same line must come twice: a name that ended wrongly would
  // also spoil the start of the next record.
  log_->Qsos[2] = log_->Qsos[1];
  for (const std::size_t size : {1, 32, 33, 34, 35, 75}) {
    const std::string name(size, 'n');
    log_->ContestName.Assign(name);
    const std::string line =
        "\r\n<GRIDSQUARE:6>JO31AA<QRB:3>312<CONTEST_ID:" + std::to_string(size) + ">" + name +
        "\r\n<eor>\r\n";
    const std::string text = Written();
    const std::size_t first = text.find(line);
    EXPECT_NE(first, std::string::npos) << size;
    // Searching from one past the first match finds the second QSO's line.
    EXPECT_NE(text.find(line, first + 1), std::string::npos) << size;
    EXPECT_TRUE(text.ends_with(line)) << size;
  }
}

TEST_F(AdifWriterTest, CountOfZeroOrLessWritesTheHeaderAlone) {
  // A negative count is treated as zero: the QSO that the constructor filled is not written.
  for (const int count : {0, -3}) {
    log_->QsoCount = count;
    EXPECT_EQ(Written(), Header(std::string(log_->Comment.View()))) << count;
  }
}

TEST_F(AdifWriterTest, WritesValuesByteForByteWithTheirLengths) {
  log_->QsoCount = 2;
  log_->Qsos[2] = log_->Qsos[1];
  // An empty value keeps its tag with length 0 and is not left out.
  log_->Qsos[1].SentNr.Assign("");
  // Five bytes: the brackets count as text and \xE9 as one byte. A reader that goes by the length
  // 5 does not take <A> for a tag.
  log_->Qsos[2].Call.Assign("<A>B\xE9");
  log_->Band.Assign("?");
  // Longer than the field holds: of the 100 characters 75 are written, and the length says 75 too.
  log_->ContestName.Assign(std::string(100, 'c'));
  const std::string text = Written();
  EXPECT_NE(text.find("\r\n<RST_SENT:2>59<STX:0><RST_RCVD:2>57<SRX:1>3\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n<Call:5><A>B\xE9<QSO_Date:8>"), std::string::npos);
  EXPECT_NE(text.find("<Band:1>?<Mode:"), std::string::npos);
  EXPECT_NE(text.find("<CONTEST_ID:75>" + std::string(75, 'c') + "\r\n"), std::string::npos);
  log_->Band.Assign("");
  EXPECT_NE(Written().find("<Band:0><Mode:3>SSB\r\n"), std::string::npos);
}

// The comment line has no lengths, so a log's '<' and '>' there would open
// and close fields: they are written as '(' and ')', the rest of the line
// as it is. A comment with neither is written byte for byte.
TEST_F(AdifWriterTest, CommentLineHoldsNoTagFromTheLog) {
  struct TCase {
    std::string Comment, Line;
  };
  // The third comment is 150 bytes long, 8 of "To EDI: " and 142 brackets, so the replacement is
  // checked over a long run and up to the last byte.
  const TCase cases[] = {
      {"To EDI:  Logger <beta>. Converted to ADIF by Kestrane v1.0 by Ulvmark.",
       "To EDI:  Logger (beta). Converted to ADIF by Kestrane v1.0 by Ulvmark."},
      {"To EDI:  X<EOR><CALL:4>EVIL<EOR>. Converted", "To EDI:  X(EOR)(CALL:4)EVIL(EOR). Converted"},
      {"To EDI: >><<" + std::string(138, '<'), "To EDI: ))((" + std::string(138, '(')},
      {"To EDI:  ([{\xE9\x01}]). Converted", "To EDI:  ([{\xE9\x01}]). Converted"},
      {"Unknown logging software! Converted to ADIF by Kestrane v1.0 by Ulvmark",
       "Unknown logging software! Converted to ADIF by Kestrane v1.0 by Ulvmark"},
  };
  log_->QsoCount = 1;
  for (const TCase& test : cases) {
    log_->Comment.Assign(test.Comment);
    const std::string text = Written();
    // The first QSO must follow the header directly, so the comment can neither add a field nor
    // end the header early.
    EXPECT_TRUE(text.starts_with(Header(test.Line) + "<Call:6>N0CALL<")) << test.Comment;
  }
}

}  // namespace
}  // namespace kestrane
