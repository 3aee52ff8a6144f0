// SPDX-License-Identifier: MIT
// kestrane-convert as a user runs it, on the fixture logs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <regex>

#include "QuotedText.h"
#include "RunBuffers.h"
#include "RunProgram.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

using TCommandResult = test::TProgramResult;

// The system's own word for a folder opened as a file, and for a full disk:
// under Wine, the Z: drive reaches the Unix /dev/full.
#ifdef _WIN32
const std::string kFolderOpened = "File access denied.";
const std::string kDiskFull = "I/O error 112.";
#else
const std::string kFolderOpened = "I/O error 21.";
const std::string kDiskFull = "I/O error 28.";
#endif

class KestraneConvertTest : public ::testing::Test {
 protected:
  static TCommandResult Convert(const std::vector<std::string>& arguments,
                                const std::string& folder = "") {
    return test::RunProgram(KESTRANE_CONVERT, arguments, folder);
  }

#ifndef _WIN32
  // Runs kestrane-convert with arguments, after the shell commands of setUp.
  static TCommandResult ConvertInShell(const std::string& setUp,
                                       const std::vector<std::string>& arguments) {
    std::vector<std::string> shell{"-c", setUp + " exec \"$0\" \"$@\"", KESTRANE_CONVERT};
    shell.insert(shell.end(), arguments.begin(), arguments.end());
    return test::RunProgram("/bin/sh", shell);
  }
#endif

  static std::string Data(const std::string& name) {
    return std::string(KESTRANE_TEST_DATA) + "/" + name;
  }

  std::string Write(const std::string& name, const std::vector<std::string>& lines) {
    return dir_.Write(name, test::JoinLines(lines));
  }

  // Small logs in a folder of their own, one for each way a log can fail to
  // convert, and two that convert. Line 39 is the count line, QSO lines
  // follow from line 40.
  std::vector<std::string> WriteFixtures() {
    std::filesystem::create_directory(dir_.Path("logs"));
    auto layout = test::EdiLinesWithQsos(2);
    layout[9] = "PBAND=144 MHz";
    auto count = test::EdiLinesWithQsos(3);
    count[38] = "[QSORecords;3] ";
    auto tooMany = test::EdiLinesWithQsos(1);
    tooMany[38] = "[QSORecords;10000]";
    auto noCount = test::HeaderLines();
    noCount.insert(noCount.end(), {"[Remarks]", "a remark"});
    // The count line announces four QSOs; the file ends after two.
    auto shortLog = test::EdiLines({test::QsoLine(1), kBadSerial}, "");
    shortLog[38] = "[QSORecords;4]";
    std::filesystem::create_directory(dir_.Path("logs/folder.edi"));
    return {
        Write("logs/valid.edi", test::EdiLinesWithQsos(3)),
        Write("logs/no-qsos.edi", test::EdiLinesWithQsos(0)),
        Write("logs/layout.edi", layout),
        dir_.Write("logs/lf.edi", test::JoinLines(test::EdiLinesWithQsos(1), "\n")),
        dir_.Write("logs/empty.edi", ""),
        // Bad numbers on lines 41, 43 (two bad fields: the first counts) and 44.
        Write("logs/numbers.edi",
              test::EdiLines({test::QsoLine(1), kBadSerial, test::QsoLine(3),
                              "240506;1203;C3;1;59;4a;57;4b;;JO31AA;1",
                              "240506;1204;C4;SSB;59;4;57;4;;JO31AA;1", test::QsoLine(6)})),
        Write("logs/count.edi", count),
        Write("logs/too-many.edi", tooMany),
        Write("logs/no-count.edi", noCount),
        Write("logs/short.edi", shortLog),
        dir_.Path("logs/missing.edi"),
        dir_.Path("logs/folder.edi"),
    };
  }

  static constexpr const char* kBadSerial = "240506;1201;C2;1;59;2;57;010/;;JO31AA;1";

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

// "-o -" as scripts use it: the ADIF read from a real pipe, every message on
// standard error.
TEST_F(KestraneConvertTest, DashWritesTheAdifToStandardOutput) {
  const auto throughPipe = [this](const std::vector<std::string>& arguments) {
    return Convert(arguments, dir_.Path(""));
  };

  const TCommandResult both = throughPipe({"-o", "-", Data("mac-23cm.edi"), Data("iaru-144.edi")});
  EXPECT_EQ(both.Status, 0) << both.Err;
  EXPECT_EQ(both.Err, "");
  EXPECT_EQ(both.Out, test::ReadBytes(Data("mac-23cm.adi")) + test::ReadBytes(Data("iaru-144.adi")));
  EXPECT_FALSE(std::filesystem::exists(dir_.Path("-")));

  const TCommandResult stopped =
      throughPipe({"--output", "-", Data("nac-432.edi"), Data("broken-band.edi")});
  EXPECT_EQ(stopped.Status, 1);
  EXPECT_EQ(stopped.Out, test::ReadBytes(Data("nac-432.adi")));
  EXPECT_EQ(stopped.Err, "Error: file " + Data("broken-band.edi") +
                             " is not an vaild edi file (line10 must be 'PBand=')\n");

  // An input named "-" is a file, and the output "-" is not that file.
  std::filesystem::copy_file(Data("iaru-144.edi"), dir_.Path("-"));
  const TCommandResult dashFile = throughPipe({"-o", "-", "-"});
  EXPECT_EQ(dashFile.Status, 0) << dashFile.Err;
  EXPECT_EQ(dashFile.Out, test::ReadBytes(Data("iaru-144.adi")));
  EXPECT_EQ(test::ReadBytes(dir_.Path("-")), test::ReadBytes(Data("iaru-144.edi")));

  const TCommandResult adif3 = throughPipe({"--adif3", "-o", "-", Data("iaru-144.edi")});
  EXPECT_EQ(adif3.Status, 0) << adif3.Err;
  EXPECT_TRUE(adif3.Out.starts_with("ADIF 3.1.4 written by Kestrane")) << adif3.Out;
  EXPECT_TRUE(adif3.Out.ends_with("<EOR>\r\n"));
}

#ifndef _WIN32
TEST_F(KestraneConvertTest, FailedWriteToStandardOutputStopsTheRun) {
  const TCommandResult result = ConvertInShell("exec >/dev/full;", {"-o", "-", Data("iaru-144.edi")});
  EXPECT_EQ(result.Status, 1);
  EXPECT_TRUE(result.Err.ends_with(kDiskFull + "\n")) << result.Err;
}
#endif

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
  EXPECT_EQ(noOutput.Err, "kestrane-convert: no output file given (-o FILE)\n"
                          "Try 'kestrane-convert --help' for more information.\n");
}

// Every option that --help lists has its entry in the manual page.
TEST_F(KestraneConvertTest, ManualPageDescribesEveryOptionOfHelp) {
  const std::string help = Convert({"--help"}).Out;
  const std::string page = test::ReadBytes(Data("../../doc/man/kestrane-convert.1.scd"));
  ASSERT_FALSE(page.empty());
  const std::regex option("(^|[ ,])(--?[a-z0-9][a-z0-9-]*)");
  int options = 0;
  for (auto match = std::sregex_iterator(help.begin(), help.end(), option);
       match != std::sregex_iterator(); ++match) {
    const std::string name = (*match)[2];
    ++options;
    EXPECT_NE(page.find("*" + name + "*"), std::string::npos) << name;
  }
  EXPECT_GE(options, 5);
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
      // An argument quoted in the problem keeps it one line.
      {{"-o", output_, input, "--bo\x1b[2Jgus"}, "unknown option '--bo\\x1b[2Jgus'"},
      {{"-x", "-o", output_, input}, "unknown option '-x'"},
      {{input, "-o"}, "option '-o' needs a value"},
      {{input, "--output"}, "option '--output' needs a value"},
      {{"-o", "", input}, "option '-o' has an empty value"},
      {{"--output=", input}, "option '-o' has an empty value"},
      {{"-o", output_, "-o", second, input}, "option '-o' given more than once"},
      {{"--check", "-o", output_, input}, "--check and -o cannot be used together"},
      {{input, "--output", output_, "--check"}, "--check and -o cannot be used together"},
      {{"--check", "--adif3", input}, "--check and --adif3 cannot be used together"},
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
  EXPECT_TRUE(
      help.Out.starts_with("Usage: kestrane-convert [--lenient] [--adif3] -o OUTPUT INPUT...\n"));
  EXPECT_NE(help.Out.find("--check"), std::string::npos);
  EXPECT_EQ(Convert({"-o", output_, "--help", input}).Out, help.Out);
  EXPECT_FALSE(std::filesystem::exists(output_));
  EXPECT_NE(help.Out.find("--adif3"), std::string::npos);
  EXPECT_EQ(Convert({"--version"}).Out, "kestrane-convert 1.0\n");
}

TEST_F(KestraneConvertTest, ErrorsNameTheirFileAndTheLineOfABadNumber) {
  const std::string good = Data("nac-432.edi");
  const std::string serial =
      Write("serial.edi", test::EdiLines({test::QsoLine(1), kBadSerial, test::QsoLine(3)}));
  auto countLines = test::EdiLinesWithQsos(2);
  countLines[38] = "[QSORecords;2] ";
  const std::string count = Write("count.edi", countLines);
  const std::string mode = Write("mode.edi", test::EdiLines({test::QsoLine(1), test::QsoLine(2),
                                                             "240506;1200;X;SSB"}));
  // A NUL byte in a number does not end its message, and shows as \x00.
  // (Not "nul.edi": on Windows that names the NUL device.)
  const std::string nulSerial = "1" + std::string(1, '\0') + "x";
  const std::string nul = Write("zero-byte.edi", test::EdiLines({"240506;1200;CALL1;1;59;" +
                                                                 nulSerial + ";57;1;;JO31AA;1"}));
  // The path is printed as it was given, not as the system would spell it.
  const std::string spelt = dir_.Path("./serial.edi");
  struct TCase {
    std::vector<std::string> Arguments;
    std::string Err;
    bool KeepsEarlierBlock;
  };
  const TCase cases[] = {
      {{"-o", output_, good, serial}, serial + ":41: '010/' is not a valid integer value.\n", true},
      {{"-o", output_, good, spelt}, spelt + ":41: '010/' is not a valid integer value.\n", true},
      {{"-o", output_, good, count}, count + ":39: '2]' is not a valid integer value.\n", true},
      {{"-o", output_, good, mode}, mode + ":42: 'SSB' is not a valid integer value.\n", true},
      {{"-o", output_, good, nul}, nul + ":40: '1\\x00x' is not a valid integer value.\n", true},
      {{"-o", output_, good, dir_.Path("missing.edi")},
       dir_.Path("missing.edi") + ": File not found.\n", true},
      {{"-o", output_, good, dir_.Path("no/log.edi")},
       dir_.Path("no/log.edi") + ": Invalid filename.\n", true},
      // A folder opens, but reading it fails.
      {{"-o", output_, good, dir_.Path("")}, dir_.Path("") + ": " + kFolderOpened + "\n", true},
      {{"-o", dir_.Path("no/out.adi"), good}, dir_.Path("no/out.adi") + ": Invalid filename.\n", false},
      {{"-o", dir_.Path(""), good}, dir_.Path("") + ": " + kFolderOpened + "\n", false},
      {{"-o", "/dev/full", good}, "/dev/full: " + kDiskFull + "\n", false},
      // The refusal of an output that is an input keeps its text.
      {{"-o", serial, good, serial},
       "The output file " + serial + " is also one of the input files; choose another output file.\n",
       false},
  };
  for (const TCase& test : cases) {
    std::filesystem::remove(output_);
    const TCommandResult result = Convert(test.Arguments);
    EXPECT_EQ(result.Status, 1) << test.Err;
    EXPECT_EQ(result.Out, "") << test.Err;
    EXPECT_EQ(result.Err, test.Err);
    if (test.KeepsEarlierBlock) {
      EXPECT_EQ(test::ReadBytes(output_), test::ReadBytes(Data("nac-432.adi"))) << test.Err;
    }
  }
}

// A log full of terminal escapes, NUL bytes and tabs in the values that
// messages quote: in every mode, standard error holds no control byte but
// the LF after each message, each message is one line that names its file,
// and a value longer than 80 characters is cut with its length.
TEST_F(KestraneConvertTest, MessagesShowControlBytesAsEscapesEachOnOneLine) {
  const std::string nul(1, '\0');
  test::TEdiLog log;
  log.Header[1] = "TName=\x1b[1A" + std::string(96, 'x') + " ";
  log.Header[2] = "TDate=\x1b]0;title\x07";
  log.Qsos = {"240506;1200;DL1ABC\x1b[2K\x1b[1A\x1b[2K;1;59;1;57;1;;\x1b[31mJO;1",
              "240506;1201;DL2ABC;1;59;7\x1b[0m;57;2;;JO31AA;1",
              "240506;1202;DL3ABC;\x1b" + nul + "\t;59;3;57;3;;JO31AA;1"};
  const std::string escapes = dir_.Write("escapes.edi", log.Text());
  // A file name of its own may hold control bytes where the system allows.
#ifdef _WIN32
  const std::string badName = dir_.Path("first-line.edi");
  const std::string badNameShown = badName;
#else
  const std::string badName = dir_.Path("log\x1b[2K\n.edi");
  const std::string badNameShown = dir_.Path("log\\x1b[2K\\x0a.edi");
#endif
  dir_.Write(badName.substr(dir_.Path("").size()), "[REG1TEST;1]\x1b[31m\r\n");

  const std::string folder = dir_.Path("");
  const std::string tName = "'\\x1b[1A" + std::string(76, 'x') + "... (101 characters)'";
  const std::string serial = "'7\\x1b[0m'";
  const std::string mode = "'\\x1b\\x00\\x09'";
  struct TCase {
    std::vector<std::string> Options;
    int Status;
    std::vector<std::string> Lines;  // lines that standard error holds, among others
  };
  const std::string blanks = escapes + ":2: warning: blanks around contest name " + tName +
                             " dropped (and 1 more line like it)";
  const TCase cases[] = {
      {{"-o", output_}, 1, {escapes + ":41: " + serial + " is not a valid integer value."}},
      {{"-o", output_, "--adif3"}, 1,
       {escapes + ":41: " + serial + " is not a valid integer value."}},
      {{"-o", output_, "--lenient"}, 0,
       {blanks,
        escapes + ":2: warning: contest name '\\x1b[1A" + std::string(76, 'x') +
            "... (100 characters)' cut to 75 characters",
        escapes + ":3: warning: TDate= value '\\x1b]0;title\\x07' begins with no year; each "
                  "QSO's century taken from its year (00-79: 20, 80-99: 19)",
        escapes + ":40: warning: call 'DL1ABC\\x1b[2K\\x1b[1A\\x1b[2K' cut to 14 characters",
        escapes + ":41: warning: sent serial number " + serial + " read as 7",
        escapes + ":42: warning: mode code " + mode + " not understood; mode left empty"}},
      {{"-o", output_, "--lenient", "--adif3"}, 0,
       {escapes + ":40: warning: locator '\\x1b[31mJ' is not a Maidenhead locator of 4, 6 or 8 "
                  "characters; GRIDSQUARE and DISTANCE left out"}},
      {{"--check"}, 1,
       {escapes + ":41: error: " + serial + " is not a valid integer value.",
        escapes + ":42: error: " + mode + " is not a valid integer value."}},
      {{"--check", "--lenient"}, 0, {blanks}},
  };
  for (const TCase& test : cases) {
    for (const std::string& input : {escapes, badName}) {
      std::vector<std::string> arguments = test.Options;
      arguments.push_back(input);
      const TCommandResult result = Convert(arguments);
      const std::string trace = test.Options.back() + " " + VisibleText(input);
      for (const char c : result.Err)
        EXPECT_TRUE(c == '\n' || (static_cast<unsigned char>(c) >= 32 && c != 127))
            << trace << ": byte " << int(c) << " in\n" << result.Err;
      std::istringstream lines(result.Err);
      std::vector<std::string> seen;
      for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.starts_with(folder) || line.starts_with("Error: file " + folder))
            << trace << ": a message broken into lines:\n" << result.Err;
        seen.push_back(line);
      }
      if (input == badName) {
        // It stops at line 1, or for lenient reading at line 2, which lacks
        // the count line.
        EXPECT_EQ(result.Status, 1) << trace;
        ASSERT_EQ(seen.size(), 1u) << trace;
        EXPECT_TRUE(seen[0].starts_with("Error: file " + badNameShown + " is not an vaild") ||
                    seen[0].starts_with(badNameShown + ":"))
            << trace << ": " << seen[0];
        continue;
      }
      EXPECT_EQ(result.Status, test.Status) << trace << "\n" << result.Err;
      for (const std::string& expected : test.Lines)
        EXPECT_NE(std::find(seen.begin(), seen.end(), expected), seen.end())
            << trace << ": no line\n" << expected << "\nin\n" << result.Err;
    }
  }
}

// A line of 100 MB without a line end, in every mode: 100 MB of NUL bytes,
// as /dev/zero gives them, and a log whose closing line runs on for 100 MB.
// Each run converts or stops with its message, and holds in memory a small
// part of what the line takes.
TEST_F(KestraneConvertTest, ALineOf100MegabytesIsReadInMemoryThatDoesNotGrow) {
  constexpr std::size_t kLine = std::size_t{100} << 20;
  const auto write = [&](const std::string& name, const std::string& head, char fill) {
    const std::string path = dir_.Path(name);
    std::ofstream file(test::PathOf(path), std::ios::binary);
    file << head;
    const std::string piece(std::size_t{1} << 20, fill);
    for (std::size_t size = 0; size < kLine; size += piece.size()) file << piece;
    return path;
  };
  const std::string zeros = write("zeros.edi", "", '\0');
  test::TEdiLog log;
  log.Closing.clear();
  const std::string closing = write("closing.edi", log.Text() + "[END; ", 'x');
  const std::string comment = "To EDI:  " + std::string(141, 'x') + "\r\n";

  const std::string invalid = "Error: file " + zeros + " is not an vaild edi file (line";
  const std::string cut = " characters cut to 65536 characters; the rest not read\n";
  const std::string zerosCut = zeros + ":1: warning: line of 104857600" + cut;
  const std::string closingCut = closing + ":43: warning: line of 104857606" + cut;
  const std::string notConverted = "1 file checked: 0 convert, 1 does not; 0 QSOs.\n";
  const std::string converted = "1 file checked: 1 converts, 0 do not; 3 QSOs.\n";
  const std::string notValid = ": error: not a valid EDI file: this line must be '[REG1TEST;1]'\n";
  struct TCase {
    std::vector<std::string> Options;
    std::string Input;
    int Status;
    std::string Err, Out;
  };
  const TCase cases[] = {
      {{"-o", output_}, zeros, 1, invalid + "1 must be '[REG1TEST;1]')\n", ""},
      {{"-o", output_}, closing, 0, "", ""},
      {{"-o", output_, "--adif3"}, zeros, 1, invalid + "1 must be '[REG1TEST;1]')\n", ""},
      {{"-o", output_, "--adif3"}, closing, 0, "", ""},
      // Lenient reading passes over a line of blanks to the end of the file.
      {{"-o", output_, "--lenient"}, zeros, 1,
       zerosCut + invalid + "2 must be '[REG1TEST;1]')\n", ""},
      {{"-o", output_, "--lenient"}, closing, 0, closingCut, ""},
      {{"-o", output_, "--lenient", "--adif3"}, closing, 0, closingCut, ""},
      {{"--check"}, zeros, 1, zeros + ":1" + notValid, notConverted},
      {{"--check"}, closing, 0, "", converted},
      {{"--check", "--lenient"}, zeros, 1, zerosCut + zeros + ":2" + notValid, notConverted},
      {{"--check", "--lenient"}, closing, 0, closingCut, converted},
  };
  for (const TCase& test : cases) {
    std::filesystem::remove(output_);
    std::vector<std::string> arguments = test.Options;
    arguments.push_back(test.Input);
    const TCommandResult result = Convert(arguments);
    const std::string trace = test.Options.back() + " " + test.Input;
    EXPECT_EQ(result.Status, test.Status) << trace;
    EXPECT_EQ(result.Err, test.Err) << trace;
    EXPECT_EQ(result.Out, test.Out) << trace;
    // Where the system tells the child's peak memory.
    if (result.PeakMemory > 0) {
      EXPECT_LT(result.PeakMemory, std::size_t{64} << 20) << trace;
    }
    const auto& options = test.Options;
    if (options.front() == "-o" && test.Input == closing &&
        std::find(options.begin(), options.end(), "--adif3") == options.end()) {
      EXPECT_TRUE(test::ReadBytes(output_).starts_with(comment)) << trace;
    }
  }
}

#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__)
// Memory that runs out ends a run with our message, wherever it runs out:
// under every limit of the address space from ample to none, each run
// converts, or stops with "Out of memory." (at the file and line where a log
// was being read), or never starts; nothing else reaches the user. (The
// sanitizers' runtime needs more address space than any such limit.)
TEST_F(KestraneConvertTest, MemoryThatRunsOutEndsTheRunWithOurMessage) {
  const std::string log = Data("iaru-144.edi");
  const std::regex stop("(" + std::regex_replace(log, std::regex(R"([.^$|()\[\]{}*+?\\])"),
                                                 R"(\$&)") +
                        R"((:\d+)?: (error: )?)?Out of memory\.)");
  int outOfMemory = 0;
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"-o", output_}, {"--lenient", "--adif3", "-o", output_},
        {"--check", "--lenient"}}) {
    std::vector<std::string> arguments = options;
    arguments.push_back(log);
    const TCommandResult ample = Convert(arguments);
    ASSERT_EQ(ample.Status, 0) << ample.Err;
    for (int limit = 8192; limit >= 512; limit -= 256) {
      const TCommandResult result =
          ConvertInShell("ulimit -v " + std::to_string(limit) + ";", arguments);
      const std::string trace = options.front() + " under " + std::to_string(limit) + " KiB";
      EXPECT_EQ(result.Err.find("bad_alloc"), std::string::npos) << trace << ": " << result.Err;
      // The system could not start the program: its loader said so, or it
      // died before it ran, saying nothing (an exception let through would
      // have said what it was, as it aborted).
      if (result.Status == 127 || (result.Status == -1 && result.Err.empty())) continue;
      if (result.Status == 0) {
        EXPECT_EQ(result.Err, ample.Err) << trace;
        EXPECT_EQ(result.Out, ample.Out) << trace;
        continue;
      }
      EXPECT_EQ(result.Status, 1) << trace << ": " << result.Err;
      // The warnings given so far, then the stop.
      std::istringstream lines(result.Err);
      std::vector<std::string> seen;
      for (std::string line; std::getline(lines, line);) seen.push_back(line);
      ASSERT_FALSE(seen.empty()) << trace;
      EXPECT_TRUE(std::regex_match(seen.back(), stop)) << trace << ": " << result.Err;
      for (std::size_t k = 0; k + 1 < seen.size(); ++k)
        EXPECT_NE(ample.Err.find(seen[k] + "\n"), std::string::npos) << trace << ": " << seen[k];
      ++outOfMemory;
    }
  }
  EXPECT_GT(outOfMemory, 0) << "no limit made memory run out";
}
#endif

// kestrane-convert writes the output in pieces of its output buffer's size
// as the buffer fills. The output may grow to just below the end of the last
// piece written before the last log is read: the write of that piece fails
// with EFBIG. The run stops on that write, shows nothing of the last log,
// whatever it holds, and cuts the output back to the blocks (with --adif3,
// the header and records) of the logs before the one being written.
#ifdef _WIN32
// A file that another program holds: the run stops with Windows' own code
// and changes no file.
TEST_F(KestraneConvertTest, FileHeldByAnotherProgramStopsTheRunUnchanged) {
  const std::string good = Data("nac-432.edi");
  const std::string held = dir_.Write("held.edi", test::ReadBytes(Data("iaru-144.edi")));
  test::THandle holder(CreateFileW(test::PathOf(held).c_str(), GENERIC_READ, 0, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_NE(holder.Get(), INVALID_HANDLE_VALUE);

  struct TCase {
    std::vector<std::string> Arguments;
    std::string Err, Output;
  };
  const TCase cases[] = {
      {{"-o", output_, good, held}, held + ": I/O error 32.\n", test::ReadBytes(Data("nac-432.adi"))},
      {{"-o", held, good}, held + ": I/O error 32.\n", ""},
  };
  for (const TCase& test : cases) {
    std::filesystem::remove(test::PathOf(output_));
    const TCommandResult result = Convert(test.Arguments);
    EXPECT_EQ(result.Status, 1) << test.Err;
    EXPECT_EQ(result.Err, test.Err);
    EXPECT_EQ(test::ReadBytes(output_), test.Output) << test.Err;
  }
  holder.Close();
  EXPECT_EQ(test::ReadBytes(held), test::ReadBytes(Data("iaru-144.edi")));
}

TEST_F(KestraneConvertTest, ReadOnlyOutputIsRefusedUnchanged) {
  const std::string readOnly = dir_.Write("read-only.adi", "kept");
  const std::wstring path = test::PathOf(readOnly).wstring();
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  // Wine keeps the attribute as Unix permissions, which bind no root.
  if (test::THandle probe(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
      probe.Get() != INVALID_HANDLE_VALUE)
    GTEST_SKIP() << "this system lets the tests write read-only files (Wine run by root)";
  const TCommandResult result = Convert({"-o", readOnly, Data("nac-432.edi")});
  EXPECT_EQ(result.Status, 1);
  EXPECT_EQ(result.Err, readOnly + ": File access denied.\n");
  EXPECT_EQ(test::ReadBytes(readOnly), "kept");
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}
#else
// The file size limit that makes the write fail is POSIX's.
TEST_F(KestraneConvertTest, AFailedWriteStopsTheRunBeforeTheNextInputIsShown) {
  const std::string big = Write("big.edi", test::EdiLinesWithQsos(9999));
  auto layout = test::EdiLinesWithQsos(1);
  layout[9] = "PBAND=144 MHz";
  const std::string invalid = Write("layout.edi", layout);
  const std::string serial =
      Write("serial.edi", test::EdiLines({test::QsoLine(1), kBadSerial, test::QsoLine(3)}));
  struct TCase {
    std::vector<std::string> Options;
    std::string Last;
  };
  const TCase cases[] = {
      {{}, dir_.Path("missing.edi")},
      {{}, invalid},
      {{}, serial},
      {{"--adif3"}, serial},
      // Lenient reading warns of the serial, and stops at no log.
      {{"--lenient"}, serial},
      {{"--lenient"}, dir_.Path("missing.edi")},
  };
  constexpr std::uintmax_t kPiece = TRunBuffers::kOutputBytes;
  for (const TCase& test : cases) {
    std::vector<std::string> arguments = test.Options;
    arguments.insert(arguments.end(), {"-o", output_, big, big, big});
    ASSERT_EQ(Convert(arguments).Status, 0);
    const std::string whole = test::ReadBytes(output_);
    const std::uintmax_t before = whole.size();
    ASSERT_GT(before, 5 * kPiece);
    const std::uintmax_t limit = (before / kPiece * kPiece - 1) / 512 * 512;
    const std::size_t header = test.Options == std::vector<std::string>{"--adif3"}
                                   ? whole.find("<EOH>\r\n") + 7
                                   : 0;
    const std::size_t log = (whole.size() - header) / 3;
    ASSERT_GT(limit, header + 2 * log);
    arguments.push_back(test.Last);
    const TCommandResult result =
        ConvertInShell("trap '' XFSZ; ulimit -f " + std::to_string(limit / 512) + ";", arguments);
    EXPECT_EQ(result.Status, 1) << test.Last;
    EXPECT_EQ(result.Err, output_ + ": I/O error 27.\n") << test.Last;
    // The header's time stamp may be another second's.
    const std::string left = test::ReadBytes(output_);
    EXPECT_EQ(left.size(), header + 2 * log) << test.Last;
    EXPECT_TRUE(left.substr(header) == whole.substr(header, 2 * log)) << test.Last;
    EXPECT_TRUE(test::LeftOutputFiles(dir_.Path("")).empty());
  }
}
#endif

TEST_F(KestraneConvertTest, CheckListsEveryErrorOfEveryFileAndWritesNothing) {
  const std::vector<std::string> logs = WriteFixtures();
  const auto listing = [&] {
    std::string text;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(test::PathOf(dir_.Path("logs")))) {
      const std::string path = test::Utf8(entry.path());
      text += path + "|" + (entry.is_regular_file() ? test::ReadBytes(path) : "") + "\n";
    }
    return text;
  };
  const std::string before = listing();
  const std::string path = dir_.Path("logs/");

  const TCommandResult result = Convert([&] {
    std::vector<std::string> arguments{"--check"};
    arguments.insert(arguments.end(), logs.begin(), logs.end());
    return arguments;
  }());
  EXPECT_EQ(result.Status, 1);
  EXPECT_EQ(result.Err,
            path + "layout.edi:10: error: not a valid EDI file: this line must be 'PBand='\n" +
            path + "lf.edi:1: error: not a valid EDI file: this line must be '[REG1TEST;1]'\n" +
            path + "empty.edi:1: error: not a valid EDI file: this line must be '[REG1TEST;1]'\n" +
            path + "numbers.edi:41: error: '010/' is not a valid integer value.\n" +
            path + "numbers.edi:43: error: '4a' is not a valid integer value.\n" +
            path + "numbers.edi:44: error: 'SSB' is not a valid integer value.\n" +
            path + "count.edi:39: error: '3]' is not a valid integer value.\n" +
            path + "too-many.edi:39: error: not a valid EDI file: this line must be "
                   "'[QSORecords;N] with N at most 9999'\n" +
            path + "no-count.edi:40: error: not a valid EDI file: this line must be '[QSORecords;N]'\n" +
            path + "short.edi:41: error: '010/' is not a valid integer value.\n" +
            path + "short.edi:42: error: not a valid EDI file: this line must be 'a QSO line'\n" +
            path + "missing.edi: error: File not found.\n" +
            path + "folder.edi: error: " + kFolderOpened + "\n");
  EXPECT_EQ(result.Out, "12 files checked: 2 convert, 10 do not; 3 QSOs.\n");
  EXPECT_EQ(listing(), before);

  const std::string iaru = Data("iaru-144.adi");
  const std::string iaruBlock = test::ReadBytes(iaru);
  int iaruQsos = 0;
  for (std::size_t at = 0; (at = iaruBlock.find("<eor>", at)) != std::string::npos; ++at) ++iaruQsos;
  const TCommandResult good = Convert({"--check", logs[0], Data("iaru-144.edi"), logs[1]});
  EXPECT_EQ(good.Status, 0);
  EXPECT_EQ(good.Err, "");
  EXPECT_EQ(good.Out,
            "3 files checked: 3 convert, 0 do not; " + std::to_string(3 + iaruQsos) + " QSOs.\n");
  EXPECT_EQ(Convert({"--check", logs[1]}).Out, "1 file checked: 1 converts, 0 do not; 0 QSOs.\n");
  EXPECT_EQ(Convert({"--check", logs.back()}).Out, "1 file checked: 0 convert, 1 does not; 0 QSOs.\n");
}

// --check says that a file converts exactly when converting it alone
// succeeds; then it counts the QSOs that conversion writes, and otherwise its
// first error is the one that stops that conversion.
TEST_F(KestraneConvertTest, CheckAgreesWithConvertingEachFileAlone) {
  std::vector<std::string> logs = WriteFixtures();
  for (const std::string name : {"iaru-144", "nac-432", "mac-23cm", "broken-band"})
    logs.push_back(Data(name + ".edi"));
  const std::regex invalidFile(
      R"(Error: file (.*) is not an vaild edi file \(line(\d+) must be '(.*)'\)\n)");
  for (const std::string& log : logs) {
    std::filesystem::remove(output_);
    const TCommandResult converted = Convert({"-o", output_, log});
    const TCommandResult checked = Convert({"--check", log});
    ASSERT_EQ(checked.Status == 0, converted.Status == 0) << log;
    if (converted.Status == 0) {
      const std::string adif = test::ReadBytes(output_);
      int qsos = 0;
      for (std::size_t at = 0; (at = adif.find("<eor>", at)) != std::string::npos; ++at) ++qsos;
      EXPECT_EQ(checked.Out, "1 file checked: 1 converts, 0 do not; " + std::to_string(qsos) +
                                 (qsos == 1 ? " QSO.\n" : " QSOs.\n"))
          << log;
      EXPECT_EQ(checked.Err, "") << log;
      continue;
    }
    EXPECT_EQ(checked.Out, "1 file checked: 0 convert, 1 does not; 0 QSOs.\n") << log;
    const std::string firstChecked = checked.Err.substr(0, checked.Err.find('\n') + 1);
    std::smatch design;
    if (std::regex_match(converted.Err, design, invalidFile)) {
      EXPECT_EQ(firstChecked, design[1].str() + ":" + design[2].str() +
                                  ": error: not a valid EDI file: this line must be '" +
                                  design[3].str() + "'\n");
    } else {
      // "PATH:LINE: MESSAGE" or "PATH: MESSAGE" gains "error: " after the place.
      ASSERT_TRUE(converted.Err.starts_with(log + ":")) << converted.Err;
      const std::size_t place = converted.Err.find(": ", log.size()) + 2;
      EXPECT_EQ(firstChecked, converted.Err.substr(0, place) + "error: " +
                                  converted.Err.substr(place))
          << log;
    }
  }
}

// With --lenient, --check reads as a lenient conversion does: same verdict,
// same warnings, and the invalid-file stop as an error at its line.
TEST_F(KestraneConvertTest, LenientCheckAgreesWithLenientConversion) {
  std::vector<std::string> logs = WriteFixtures();
  for (const std::string name : {"iaru-144", "lenient-xlog", "broken-band"})
    logs.push_back(Data(name + ".edi"));
  for (const std::string& log : logs) {
    std::filesystem::remove(output_);
    const TCommandResult converted = Convert({"--lenient", "-o", output_, log});
    const TCommandResult checked = Convert({"--check", "--lenient", log});
    ASSERT_EQ(checked.Status == 0, converted.Status == 0) << log << converted.Err;
    std::string warnings;
    std::istringstream lines(converted.Err);
    for (std::string line; std::getline(lines, line);)
      if (line.find(": warning: ") != std::string::npos) warnings += line + "\n";
    EXPECT_TRUE(checked.Err.starts_with(warnings)) << log << "\n" << checked.Err;
    if (converted.Status != 0 && converted.Err.find("is not an vaild edi file") != std::string::npos) {
      EXPECT_NE(checked.Err.find(": error: not a valid EDI file: this line must be '"),
                std::string::npos)
          << checked.Err;
    }
  }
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

// A QSO line of which lenient reading keeps no value ADIF can take gives a
// warning and no record: no bare <EOR>, nor a record of the log's fields.
TEST_F(KestraneConvertTest, LenientAdif3WritesNoRecordForAQsoLineWithNothingInIt) {
  const std::string log = Write("nothing.edi", test::EdiLines({test::QsoLine(1), "x", test::QsoLine(3)}));
  const TCommandResult result = Convert({"--lenient", "--adif3", "-o", output_, log});
  EXPECT_EQ(result.Status, 0);
  EXPECT_NE(result.Err.find(log + ":41: warning: QSO line without a value ADIF can take; "
                                  "no record written\n"),
            std::string::npos)
      << result.Err;
  const std::string text = test::ReadBytes(output_);
  const std::string records = text.substr(text.find("<EOH>\r\n") + 7);
  EXPECT_TRUE(records.starts_with("<CALL:5>CALL1 ")) << records;
  EXPECT_EQ(records.find("\r\n"), records.find("\r\n<CALL:5>CALL3 ")) << records;
  EXPECT_EQ(std::count(records.begin(), records.end(), '\n'), 2) << records;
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

  // Nothing converted: the output of the run before stays.
  const TCommandResult second = Convert({"--lenient", "-o", output_, noCount});
  EXPECT_EQ(second.Status, 1);
  EXPECT_EQ(second.Err, noCount + ":3: warning: band '145' read as 2m\n" + "Error: file " +
                            noCount + " is not an vaild edi file (line5 must be '[QSORecords;N]')\n");
  EXPECT_EQ(test::ReadBytes(output_), test::ReadBytes(Data("nac-432.adi")));

  EXPECT_NE(Convert({"--help"}).Out.find("--lenient"), std::string::npos);
}

}  // namespace
}  // namespace kestrane
