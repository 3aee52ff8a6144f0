// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "BandName.h"
#include "ReadEdiFile.h"
#include "ReaderFixture.h"

namespace kestrane {
namespace {

using HeaderTest = test::ReaderFixture;

// Read gives "" when the file is accepted, and otherwise the report that ReportFor spells. The
// century is the first two characters of the TDate value, and the band comes from PBand through
// BandName.
TEST_F(HeaderTest, ValidFileKeepsNameCenturyAndBand) {
  EXPECT_EQ(Read(test::EdiLinesWithQsos(0)), "");
  EXPECT_EQ(log_->ContestName.View(), "Test Contest");
  EXPECT_EQ(century_.View(), "20");
  EXPECT_EQ(log_->Band.View(), "2m");
  EXPECT_EQ(log_->StationCall.View(), "SM5XYZ");
  EXPECT_EQ(log_->StationLocator.View(), "JO89AB");
}

TEST_F(HeaderTest, EveryKeyLineIsCheckedInOrder) {
  const auto valid = test::EdiLinesWithQsos(0);
  for (int number = 2; number <= 37; ++number) {
    // A key and its '=' take six characters, as in "TName=".
    const std::string key = valid[number - 1].substr(0, 6);
    // For TName these are "TNamevalue" without its '=', " TName=value" and "Txame=value".
    for (const std::string& wrong :
         {key.substr(0, 5), std::string(" ") + key, key.substr(0, 1) + "x" + key.substr(2)}) {
      auto lines = valid;
      lines[number - 1] = wrong + "value";
      EXPECT_EQ(Read(lines), ReportFor(number, key)) << wrong;
    }
  }
}

TEST_F(HeaderTest, ReportsTheFirstLineThatBreaksTheLayout) {
  const auto valid = test::EdiLinesWithQsos(0);
  // Returns a changed copy, so that each case breaks one line of an otherwise valid file.
  const auto with = [&](int number, const std::string& text) {
    auto lines = valid;
    lines[number - 1] = text;
    return lines;
  };
  auto inserted = valid;
  inserted.insert(inserted.begin() + 4, "");
  auto endsAfterNine = valid;
  endsAfterNine.resize(9);

  const struct {
    const char* name;
    std::string bytes;
    int line;
    std::string key;
  } cases[] = {
      {"empty file", "", 1, "[REG1TEST;1]"},
      {"trailing blank", test::JoinLines(with(1, "[REG1TEST;1] ")), 1, "[REG1TEST;1]"},
      {"lower case", test::JoinLines(with(1, "[reg1test;1]")), 1, "[REG1TEST;1]"},
      {"byte-order mark", "\xEF\xBB\xBF" + test::JoinLines(valid), 1, "[REG1TEST;1]"},
      {"LF line ends", test::JoinLines(valid, "\n"), 1, "[REG1TEST;1]"},
      {"lower-case key", test::JoinLines(with(2, "tname=Contest")), 2, "TName="},
      {"key too short", test::JoinLines(with(2, "TName")), 2, "TName="},
      {"wrong case MOpe1", test::JoinLines(with(21, "MOPE1=X")), 21, "MOpe1="},
      {"wrong case MOpe2", test::JoinLines(with(22, "MOPE2=X")), 22, "MOpe2="},
      {"blank line inserted", test::JoinLines(inserted), 5, "PWWLo="},
      {"ends after line 9", test::JoinLines(endsAfterNine), 10, "PBand="},
      {"Ctrl-Z after RHBBS=", test::JoinLines({valid.begin(), valid.begin() + 19}) + "RHBBS=\x1A" +
           test::JoinLines({valid.begin() + 20, valid.end()}), 21, "MOpe1="},
      {"remarks trailing blank", test::JoinLines(with(38, "[Remarks] ")), 38, "[Remarks]"},
      {"remarks lower case", test::JoinLines(with(38, "[remarks]")), 38, "[Remarks]"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.bytes), ReportFor(c.line, c.key)) << c.name;
}

TEST_F(HeaderTest, CrAloneReadsLikeCrLf) {
  EXPECT_EQ(Read(test::JoinLines(test::EdiLinesWithQsos(2), "\r")), "");
  EXPECT_EQ(log_->QsoCount, 2);
}

TEST_F(HeaderTest, KeptValuesAreStoredAsTheyStandAndCut) {
  // Replaces one line and requires that the file is accepted; the values it left in log_ and
  // century_ are checked after each call.
  const auto read = [&](int number, const std::string& line) {
    auto lines = test::EdiLinesWithQsos(0);
    lines[number - 1] = line;
    EXPECT_EQ(Read(lines), "") << line;
  };
  read(2, "TName=" + std::string(100, 'n'));
  EXPECT_EQ(log_->ContestName.View(), std::string(75, 'n'));
  read(2, "TName=");
  EXPECT_EQ(log_->ContestName.View(), "");
  read(2, "TName= a <b> ");
  EXPECT_EQ(log_->ContestName.View(), " a <b> ");
  // A date that is too short gives as much of the century as it has, and is no error.
  read(3, "TDate=2");
  EXPECT_EQ(century_.View(), "2");
  read(3, "TDate=");
  EXPECT_EQ(century_.View(), "");
  read(3, "TDate=19990101");
  EXPECT_EQ(century_.View(), "19");
  read(10, "PBand=1,3 GHz");
  EXPECT_EQ(log_->Band.View(), "23cm");
  // An empty value gives "?", one that the table lacks gives an empty name, and neither stops the
  // reading.
  read(10, "PBand=");
  EXPECT_EQ(log_->Band.View(), "?");
  read(10, "PBand=1.3 GHz");
  EXPECT_EQ(log_->Band.View(), "");
}

// Case, blanks and the decimal comma all count. So does the unit: "144 MHz" is 2m but "144 GHz" is
// 2mm.
TEST(BandNameTest, MatchesTheTableExactly) {
  const struct {
    std::string value, name;
  } cases[] = {
      {"50 MHz", "6m"},     {"70 MHz", "4m"},      {"144 MHz", "2m"},
      {"432 MHz", "70cm"},  {"1,3 GHz", "23cm"},   {"2,3 GHz", "13cm"},
      {"3,4 GHz", "9cm"},   {"5,7 GHz", "6cm"},    {"10 GHz", "3cm"},
      {"24 GHz", "1.25cm"}, {"47 GHz", "6mm"},     {"76 GHz", "4mm"},
      {"120 GHz", "2.5mm"}, {"144 GHz", "2mm"},    {"248 GHz", "1mm"},
      {"", "?"},            {"1.3 GHz", ""},       {"144MHz", ""},
      {"145 MHz", ""},      {"144 mhz", ""},       {" 144 MHz", ""},
      {"144  MHz", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BandName(c.value), c.name) << c.value;
}

}  // namespace
}  // namespace kestrane
