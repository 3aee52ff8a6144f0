// SPDX-License-Identifier: MIT
// Runs whose options ask for ADIF 3: one header first, then the records of
// the logs in order, with the same stops as the ADIF 1.00 run.

#include <gtest/gtest.h>

#include "Conversion.h"
#include "Errors.h"
#include "RunStop.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

using namespace std::chrono;

const std::string kHeader =
    "ADIF 3.1.4 written by Kestrane 1.0 from EDI contest logs\r\n"
    "<ADIF_VER:5>3.1.4\r\n"
    "<PROGRAMID:8>Kestrane\r\n"
    "<PROGRAMVERSION:3>1.0\r\n"
    "<CREATED_TIMESTAMP:15>20250906 140000\r\n"
    "<EOH>\r\n";

class Adif3RunTest : public ::testing::Test {
 protected:
  Adif3RunTest() {
    options_.Adif3 = true;
    options_.Created = sys_days{year{2025} / 9 / 6} + hours{14};
  }

  std::string Write(const std::string& name, const std::vector<std::string>& lines) {
    return dir_.Write(name, test::JoinLines(lines));
  }

  // Runs the conversion; returns what stopped it, or "" for a whole run.
  // The warnings go to warnings_, grouped per file as the command-line
  // converter prints them: "PATH:LINE: TEXT".
  std::string Run(const std::vector<std::string>& inputs) {
    warnings_.clear();
    test::TRecordingSink sink;
    TConversionOptions options = options_;
    options.Converted = [&](const std::string& input, int) {
      for (const std::string& line : sink.GroupedWarnings()) warnings_ += input + ":" + line + "\n";
      sink.Diagnostics.clear();
    };
    return test::RunStop(inputs, output_, options, sink);
  }

  // The lines of the output after the header.
  std::vector<std::string> Records() {
    const std::string text = test::ReadBytes(output_);
    EXPECT_TRUE(text.starts_with(kHeader));
    std::vector<std::string> records;
    for (std::size_t at = kHeader.size(); at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      records.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return records;
  }

  test::TTempDir dir_;
  std::string output_ = dir_.Path("out.adi");
  TConversionOptions options_;
  std::string warnings_;
};

TEST_F(Adif3RunTest, OneHeaderThenEveryLogsRecordsInOrder) {
  auto first = test::EdiLines({test::QsoLine(1), "240231;1200;X1;1;59;1;57;1;;KN2;1"});
  const auto a = Write("a.edi", first);
  auto second = test::EdiLinesWithQsos(3);
  second[1] = "TName=Second";
  second[4] = "PWWLo=JO31AA";
  second[9] = "PBand=432 MHz";
  const auto b = Write("b.edi", second);

  ASSERT_EQ(Run({a, b}), "");
  const std::vector<std::string> records = Records();
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0],
            "<CALL:5>CALL1 <QSO_DATE:8>20240506 <TIME_ON:4>1200 <BAND:2>2m <MODE:3>SSB "
            "<RST_SENT:2>59 <STX:1>1 <RST_RCVD:2>57 <SRX:1>1 <GRIDSQUARE:6>JO31AA "
            "<MY_GRIDSQUARE:6>JO89AB <STATION_CALLSIGN:6>SM5XYZ <CONTEST_ID:12>Test Contest "
            "<DISTANCE:4>1095 <APP_KESTRANE_QSO_PTS:1>1 <EOR>");
  EXPECT_EQ(records[1],
            "<CALL:2>X1 <TIME_ON:4>1200 <BAND:2>2m <MODE:3>SSB <RST_SENT:2>59 <STX:1>1 "
            "<RST_RCVD:2>57 <SRX:1>1 <MY_GRIDSQUARE:6>JO89AB <STATION_CALLSIGN:6>SM5XYZ "
            "<CONTEST_ID:12>Test Contest <APP_KESTRANE_QSO_PTS:1>1 <EOR>");
  for (int k = 2; k < 5; ++k) {
    EXPECT_TRUE(records[k].starts_with("<CALL:5>CALL" + std::to_string(k - 1) + " "));
    EXPECT_NE(records[k].find(" <BAND:4>70cm "), std::string::npos);
    EXPECT_NE(records[k].find(" <CONTEST_ID:6>Second <DISTANCE:1>0 "), std::string::npos);
  }
  // The QSO lines of a.edi are lines 40 and 41.
  EXPECT_EQ(warnings_, a + ":41: QSO date '20240231' is not a real date; QSO_DATE left out\n" +
                           a + ":41: locator 'KN2' is not a Maidenhead locator of 4, 6 or 8 "
                               "characters; GRIDSQUARE and DISTANCE left out\n");
}

TEST_F(Adif3RunTest, TextsOfEveryLogAreMadeAsciiWhateverTheLogBeforeIt) {
  // The first log's QSOs are plain ASCII; the second's, in the same places
  // of the run's one record, hold a DEL and a letter past ASCII inside
  // fields, which both readers read as they stand.
  const auto plain = Write("plain.edi", test::EdiLinesWithQsos(2));
  const auto other = Write("other.edi", test::EdiLines({"240506;1200;CA\x7FLL1;1;59;1;57;1;;JO31AA;1",
                                                       "240506;1200;CALL2;1;59;2;57;2;K\xC3\xB8GE;JO31AA;2"}));
  for (const bool lenient : {false, true}) {
    options_.Lenient = lenient;
    ASSERT_EQ(Run({plain, other}), "") << lenient;
    const std::vector<std::string> records = Records();
    ASSERT_EQ(records.size(), 4u) << lenient;
    EXPECT_TRUE(records[0].starts_with("<CALL:5>CALL1 ")) << lenient;
    EXPECT_TRUE(records[2].starts_with("<CALL:6>CA?LL1 ")) << lenient << records[2];
    EXPECT_NE(records[3].find(" <SRX_STRING:4>KoGE "), std::string::npos) << lenient << records[3];
    EXPECT_NE(warnings_.find(other + ":40: text that is not plain ASCII written as 'CA?LL1'"),
              std::string::npos)
        << lenient << warnings_;
  }
}

TEST_F(Adif3RunTest, TheHeaderComesFirstAndStaysWhenTheRunStops) {
  const auto good = Write("good.edi", test::EdiLinesWithQsos(2));
  auto invalid = test::EdiLinesWithQsos(1);
  invalid[9] = "PBAND=144 MHz";
  const auto bad = Write("bad.edi", invalid);

  EXPECT_EQ(Run({bad, good}),
            "Error: file " + bad + " is not an vaild edi file (line10 must be 'PBand=')");
  EXPECT_TRUE(Records().empty());

  EXPECT_EQ(Run({good, bad, good}),
            "Error: file " + bad + " is not an vaild edi file (line10 must be 'PBand=')");
  EXPECT_EQ(Records().size(), 2u);

  const auto wrongNumber = Write("number.edi", test::EdiLines({"240506;1200;X;SSB"}));
  EXPECT_EQ(Run({good, wrongNumber}), "'SSB' is not a valid integer value");
  EXPECT_EQ(Records().size(), 2u);

  EXPECT_EQ(Run({}), "");
  EXPECT_TRUE(Records().empty());
}

}  // namespace
}  // namespace kestrane
