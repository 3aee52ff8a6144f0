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
  EXPECT_EQ(missing.Err, dir_.Path("missing.edi") + ": File not found.\n");
}

TEST_F(KestraneConvertTest, UsageErrorsTouchNoFile) {
  const std::string input = Data("iaru-144.edi");
  const std::string second = dir_.Path("second.adi");
  struct TCase {
    std::vector<std::string> Arguments;
    std::string Problem;
  };
  const TCase wrong[] = {
      {{input}, "no output file given (-o FILE)"},
      {{}, "no output file given (-o FILE)"},
      {{"-o", output_}, "no input file given"},
      {{"--bogus", "-o", output_, input}, "unknown option '--bogus'"},
      {{"-o", output_, input, "--bogus=1"}, "unknown option '--bogus'"},
      {{"-x", "-o", output_, input}, "unknown option '-x'"},
      {{input, "-o"}, "option '-o' needs a value"},
      {{input, "--output"}, "option '--output' needs a value"},
      {{"-o", "", input}, "option '-o' has an empty value"},
      {{"--output=", input}, "option '-o' has an empty value"},
      {{"-o", output_, "-o", second, input}, "option '-o' given more than once"},
      {{"--check", "-o", output_, input}, "--check and -o cannot be used together"},
      {{input, "--output", output_, "--check"}, "--check and -o cannot be used together"},
      {{"--check"}, "no input file given"},
      {{"--check=yes", input}, "option '--check' takes no value"},
      {{"--help=yes"}, "option '--help' takes no value"},
  };
  for (const TCase& test : wrong) {
    const TCommandResult result = Convert(test.Arguments);
    EXPECT_EQ(result.Status, 2) << test.Problem;
    EXPECT_EQ(result.Out, "") << test.Problem;
    EXPECT_EQ(result.Err, "kestrane-convert: " + test.Problem +
                              "\nTry 'kestrane-convert --help' for more information.\n");
    EXPECT_FALSE(std::filesystem::exists(output_)) << test.Problem;
    EXPECT_FALSE(std::filesystem::exists(second)) << test.Problem;
  }
  const TCommandResult help = Convert({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Err, "");
  EXPECT_TRUE(help.Out.starts_with("Usage: kestrane-convert -o OUTPUT INPUT...\n"));
  EXPECT_NE(help.Out.find("--check"), std::string::npos);
  EXPECT_EQ(Convert({"-o", output_, "--help", input}).Out, help.Out);
  EXPECT_FALSE(std::filesystem::exists(output_));
  EXPECT_EQ(Convert({"--version"}).Out, "kestrane-convert 1.0\n");
}

}  // namespace
}  // namespace kestrane
