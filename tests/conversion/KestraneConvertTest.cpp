// kestrane-convert as a user runs it, on the fixture logs.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "TestFiles.h"

namespace kestrane {
namespace {

// Status is the exit code, or -1 when the command did not end by a normal exit, a value no exit
// code can have.
struct TCommandResult {
  int Status;
  std::string Out, Err;
};

class KestraneConvertTest : public ::testing::Test {
 protected:
  // Goes through the shell, so each argument is put in single quotes to keep blanks and other
  // special characters whole. An argument must not itself contain a single quote, which would end
  // the quoting early. The redirections truncate their files, so Out and Err hold this run's text
  // only.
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

  // Must be declared before output_, whose initializer calls dir_.Path: members are initialized in
  // the order of declaration.
  test::TTempDir dir_;
  std::string output_ = dir_.Path("out.adi");
};

TEST_F(KestraneConvertTest, ConvertsEachFixtureToItsExpectedAdif) {
  // The runs share one output path, so the whole-file comparison also shows that a later run
  // leaves nothing of an earlier one behind.
  for (const std::string name : {"iaru-144", "nac-432", "mac-23cm"}) {
    const TCommandResult result = Convert({"-o", output_, Data(name + ".edi")});
    EXPECT_EQ(result.Status, 0) << name << result.Err;
    EXPECT_EQ(result.Out + result.Err, "") << name;
    EXPECT_EQ(test::ReadBytes(output_), test::ReadBytes(Data(name + ".adi"))) << name;
  }
}

TEST_F(KestraneConvertTest, ConvertsSeveralFilesInTheOrderGiven) {
  // The option stands between the two inputs on purpose: it must neither end the list of inputs
  // nor change their order.
  const TCommandResult result =
      Convert({Data("mac-23cm.edi"), "--output", output_, Data("iaru-144.edi")});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(test::ReadBytes(output_),
            test::ReadBytes(Data("mac-23cm.adi")) + test::ReadBytes(Data("iaru-144.adi")));
}

TEST_F(KestraneConvertTest, StoppedRunPrintsOneLineAndKeepsEarlierBlocks) {
  // The bad file stands in the middle: the log before it must be in the output, while neither its
  // own text nor the log after it may be.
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
  // Stepping at past each hit keeps find from returning the same record end again; npos ends the
  // loop.
  for (std::size_t at = 0; (at = text.find(" <EOR>\r\n", at)) != std::string::npos; ++at) ++records;
  EXPECT_EQ(records, 10u + 24u);
  // The search minds case, so a header end written as <EOH> does not trip it.
  EXPECT_EQ(text.find("<eoh>"), std::string::npos);

  // Status 2 marks a wrong command line, against 1 for a run that stopped on an input.
  const TCommandResult noOutput = Convert({"--adif3", Data("iaru-144.edi")});
  EXPECT_EQ(noOutput.Status, 2);
  EXPECT_NE(noOutput.Err.find("Usage:"), std::string::npos);
}

TEST_F(KestraneConvertTest, UsageErrorsTouchNoFile) {
  // In turn: no output, no input, an unknown option, and no arguments at all.
  const std::vector<std::string> wrong[] = {
      {Data("iaru-144.edi")}, {"-o", output_}, {"--bogus", "-o", output_, Data("iaru-144.edi")}, {}};
  for (const auto& arguments : wrong) {
    const TCommandResult result = Convert(arguments);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find("Usage: kestrane-convert -o OUTPUT INPUT..."), std::string::npos);
    // Holds only while no earlier run in this test has written output_; gtest builds a new fixture
    // for each test.
    EXPECT_FALSE(std::filesystem::exists(output_));
  }
  const TCommandResult help = Convert({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_NE(help.Out.find("Usage:"), std::string::npos);
  EXPECT_NE(help.Out.find("--adif3"), std::string::npos);
  EXPECT_EQ(Convert({"--version"}).Out, "kestrane-convert 1.0\n");
}

}  // namespace
}  // namespace kestrane
