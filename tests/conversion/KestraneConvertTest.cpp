// kestrane-convert as a user runs it, on the fixture logs.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "TestFiles.h"

namespace kestrane {
namespace {

struct TCommandResult {
  int Status;
  std::string Out, Err;
};

class KestraneConvertTest : public ::testing::Test {
 protected:
  TCommandResult Convert(const std::vector<std::string>& arguments) {
    std::string command = std::string("'") + KESTRANE_CONVERT + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " >'" + dir_.Path("stdout") + "' 2>'" + dir_.Path("stderr") + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            test::ReadBytes(dir_.Path("stdout")), test::ReadBytes(dir_.Path("stderr"))};
  }

  static std::string Data(const std::string& name) {
    return std::string(KESTRANE_TEST_DATA) + "/" + name;
  }

  test::TTempDir dir_;
  std::string output_ = dir_.Path("out.adi");
};

TEST_F(KestraneConvertTest, ConvertsEachFixtureToItsExpectedAdif) {
  for (const std::string name : {"iaru-144", "nac-432", "mac-23cm"}) {
    const TCommandResult result = Convert({"-o", output_, Data(name + ".edi")});
    EXPECT_EQ(result.Status, 0) << name << result.Err;
    EXPECT_EQ(result.Out + result.Err, "") << name;
    EXPECT_EQ(test::ReadBytes(output_), test::ReadBytes(Data(name + ".adi"))) << name;
  }
}

TEST_F(KestraneConvertTest, ConvertsSeveralFilesInTheOrderGiven) {
  const TCommandResult result =
      Convert({Data("mac-23cm.edi"), "--output", output_, Data("iaru-144.edi")});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(test::ReadBytes(output_),
            test::ReadBytes(Data("mac-23cm.adi")) + test::ReadBytes(Data("iaru-144.adi")));
}

TEST_F(KestraneConvertTest, StoppedRunPrintsOneLineAndKeepsEarlierBlocks) {
  const TCommandResult invalid =
      Convert({"-o", output_, Data("nac-432.edi"), Data("broken-band.edi"), Data("iaru-144.edi")});
  EXPECT_EQ(invalid.Status, 1);
  EXPECT_EQ(invalid.Out, "");
  EXPECT_EQ(invalid.Err, "Error: file " + Data("broken-band.edi") +
                             " is not an vaild edi file (line10 must be 'PBand=')\n");
  EXPECT_EQ(test::ReadBytes(output_), test::ReadBytes(Data("nac-432.adi")));

  const TCommandResult missing = Convert({"-o", output_, dir_.Path("missing.edi")});
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(missing.Err, "File not found.\n");
}

TEST_F(KestraneConvertTest, Adif3WritesOneFileAndPrintsWhatItLeftOut) {
  const TCommandResult result =
      Convert({"--adif3", "-o", output_, Data("mac-23cm.edi"), Data("iaru-144.edi")});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Out, "");
  // Both logs have the locator JP79XY, on their line 42.
  const std::string leftOut =
      ":42: warning: locator 'JP79XY' is not a Maidenhead locator of 4, 6 or 8 characters; "
      "GRIDSQUARE and DISTANCE left out\n";
  EXPECT_EQ(result.Err, Data("mac-23cm.edi") + leftOut + Data("iaru-144.edi") + leftOut);
  const std::string text = test::ReadBytes(output_);
  EXPECT_TRUE(text.starts_with("ADIF 3.1.4 written by Kestrane 1.0 from EDI contest logs\r\n"
                               "<ADIF_VER:5>3.1.4\r\n"));
  std::size_t records = 0;
  for (std::size_t at = 0; (at = text.find(" <EOR>\r\n", at)) != std::string::npos; ++at) ++records;
  EXPECT_EQ(records, 10u + 24u);
  EXPECT_EQ(text.find("<eoh>"), std::string::npos);

  const TCommandResult noOutput = Convert({"--adif3", Data("iaru-144.edi")});
  EXPECT_EQ(noOutput.Status, 2);
  EXPECT_NE(noOutput.Err.find("Usage:"), std::string::npos);
}

TEST_F(KestraneConvertTest, UsageErrorsTouchNoFile) {
  const std::vector<std::string> wrong[] = {
      {Data("iaru-144.edi")}, {"-o", output_}, {"--bogus", "-o", output_, Data("iaru-144.edi")}, {}};
  for (const auto& arguments : wrong) {
    const TCommandResult result = Convert(arguments);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find("Usage: kestrane-convert -o OUTPUT INPUT..."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(output_));
  }
  const TCommandResult help = Convert({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_NE(help.Out.find("Usage:"), std::string::npos);
  EXPECT_NE(help.Out.find("--adif3"), std::string::npos);
  EXPECT_EQ(Convert({"--version"}).Out, "kestrane-convert 1.0\n");
}

TEST_F(KestraneConvertTest, LenientReadsALogAsItsWriterMeantWithGroupedWarnings) {
  const std::string log = Data("lenient-xlog.edi");
  const TCommandResult refused = Convert({"-o", output_, log});
  EXPECT_EQ(refused.Status, 1);
  EXPECT_EQ(refused.Err,
            "Error: file " + log + " is not an vaild edi file (line1 must be '[REG1TEST;1]')\n");

  const TCommandResult mended = Convert({"-o", output_, Data("lenient-xlog-mended.edi")});
  ASSERT_EQ(mended.Status, 0) << mended.Err;
  const std::string expected = test::ReadBytes(output_);

  const TCommandResult lenient = Convert({"--lenient", "-o", output_, log});
  EXPECT_EQ(lenient.Status, 0);
  EXPECT_EQ(lenient.Out, "");
  EXPECT_EQ(lenient.Err,
            log + ":8: warning: band '145 MHz' read as 2m\n" +
            log + ":16: warning: sent serial number '001/' read as 1 (and 9 more lines like it)\n" +
            log + ":19: warning: received serial number and locator '020 KN33GY' read as 20 "
                  "and KN33GY\n" +
            log + ":21: warning: blank line among the QSO lines skipped\n" +
            log + ":15: warning: count line announces 11 QSOs but 10 follow; all 10 read\n");
  EXPECT_EQ(test::ReadBytes(output_), expected);
}

// The ADIF 3 writer takes what lenient reading read, line numbers included.
TEST_F(KestraneConvertTest, LenientReadingWritesAdif3Too) {
  const auto withoutTimestamp = [](std::string text) {
    const std::size_t at = text.find("<CREATED_TIMESTAMP:");
    return at == std::string::npos ? text : text.erase(at, text.find('\n', at) - at);
  };
  const TCommandResult mended =
      Convert({"--adif3", "-o", output_, Data("lenient-xlog-mended.edi")});
  ASSERT_EQ(mended.Status, 0) << mended.Err;
  const std::string expected = withoutTimestamp(test::ReadBytes(output_));

  const std::string log = Data("lenient-xlog.edi");
  const TCommandResult lenient = Convert({"--adif3", "--lenient", "-o", output_, log});
  EXPECT_EQ(lenient.Status, 0);
  EXPECT_NE(lenient.Err.find(log + ":8: warning: band '145 MHz' read as 2m\n"), std::string::npos);
  EXPECT_NE(lenient.Err.find(log + ":19: warning: locator 'KN33GY'"), std::string::npos)
      << lenient.Err;
  EXPECT_EQ(withoutTimestamp(test::ReadBytes(output_)), expected);
}

TEST_F(KestraneConvertTest, LenientGivesTheDefaultBytesForValidLogs) {
  const std::vector<std::string> names = {"iaru-144", "nac-432", "mac-23cm"};
  std::vector<std::string> arguments = {"-o", output_, "--lenient"};
  std::string expected;
  for (const std::string& name : names) {
    arguments.push_back(Data(name + ".edi"));
    expected += test::ReadBytes(Data(name + ".adi"));
  }
  const TCommandResult result = Convert(arguments);
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Out + result.Err, "");
  EXPECT_EQ(test::ReadBytes(output_), expected);
}

// A file lenient reading cannot make sense of stops the run as in the
// default mode; the warnings of that file come first.
TEST_F(KestraneConvertTest, LenientStopsAtAFileItCannotRead) {
  const std::string binary = dir_.Write("photo.edi", std::string("\x89PNG\r\n\x1A\n\0\0", 10));
  const std::string noCount =
      dir_.Write("no-count.edi", "[REG1TEST;1]\nTName=x\nPBand=145\n[Remarks]\n");
  const TCommandResult first =
      Convert({"--lenient", "-o", output_, Data("nac-432.edi"), binary, Data("iaru-144.edi")});
  EXPECT_EQ(first.Status, 1);
  EXPECT_EQ(first.Err,
            "Error: file " + binary + " is not an vaild edi file (line1 must be '[REG1TEST;1]')\n");
  EXPECT_EQ(test::ReadBytes(output_), test::ReadBytes(Data("nac-432.adi")));

  const TCommandResult second = Convert({"--lenient", "-o", output_, noCount});
  EXPECT_EQ(second.Status, 1);
  EXPECT_EQ(second.Err, noCount + ":3: warning: band '145' read as 2m\n" + "Error: file " +
                            noCount + " is not an vaild edi file (line5 must be '[QSORecords;N]')\n");
  EXPECT_EQ(test::ReadBytes(output_), "");

  EXPECT_NE(Convert({"--help"}).Out.find("--lenient"), std::string::npos);
}

}  // namespace
}  // namespace kestrane
