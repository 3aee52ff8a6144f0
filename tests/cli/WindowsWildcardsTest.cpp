// SPDX-License-Identifier: MIT
// kestrane-convert.exe expanding the wildcards that Windows' shells pass on
// as typed: started from command lines as cmd.exe passes them, on real files.

#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "TestFiles.h"
#include "WindowsWildcards.h"

namespace kestrane {
namespace {

using test::TProgramResult;

// The command line's arguments as Windows' own CommandLineToArgvW reads them.
std::vector<std::wstring> WindowsSplit(const std::wstring& line) {
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(line.c_str(), &count);
  std::vector<std::wstring> texts(arguments, arguments + count);
  ::LocalFree(arguments);
  return texts;
}

TEST(SplitCommandLineTest, ReadsAsCommandLineToArgvWAndTellsWhatWasQuoted) {
  struct TCase {
    std::wstring Line;
    std::vector<bool> Quoted;  // the arguments', the program's left out
  };
  const TCase cases[] = {
      {LR"(k.exe --check logs\*.edi)", {false, false}},
      {LR"("C:\Program Files\Kestrane\k.exe" "*.edi" *.edi)", {true, false}},
      {LR"(k.exe logs\my" "logs\*.edi "logs"\*.edi C:\my" logs"\*.edi)", {false, true, false}},
      {LR"(k.exe a\\"b c" d a\"b a\\\"b a\\b)", {false, false, false, false, false}},
      {LR"(k.exe "a""b" c """" x "" y """""")", {true, false, true, false, true}},
      {L"k.exe\t a\t\"b\"c  ", {false, true}},
      {LR"("k.exe"x "open ended)", {false, true}},
      {LR"(k.exe)", {}},
      {LR"("unterminated)", {}},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test::Utf8(test.Line));
    const std::vector<TCommandLineArgument> ours = SplitCommandLine(test.Line);
    std::vector<std::wstring> texts;
    std::vector<bool> quoted;
    for (const TCommandLineArgument& argument : ours) {
      texts.push_back(argument.Text);
      if (texts.size() > 1) quoted.push_back(argument.Quoted);
    }
    EXPECT_EQ(texts, WindowsSplit(test.Line));
    EXPECT_EQ(quoted, test.Quoted);
  }
}

class WindowsWildcardsTest : public ::testing::Test {
 protected:
  // Runs kestrane-convert.exe in the test's folder with arguments written
  // as on cmd.exe's command line.
  TProgramResult Convert(const std::string& arguments) {
    return test::RunCommandLine(
        QuotedArgument(test::Wide(KESTRANE_CONVERT)) + L" " + test::Wide(arguments),
        dir_.Path(""));
  }

  std::string Log(const std::string& name, int qsos) {
    return dir_.Write(name, test::JoinLines(test::EdiLinesWithQsos(qsos)));
  }

  // A log whose line 10 is wrong.
  void BrokenLog(const std::string& name) {
    auto lines = test::EdiLinesWithQsos(1);
    lines[9] = "PBAND=144 MHz";
    dir_.Write(name, test::JoinLines(lines));
  }

  // The ADIF of one log converted alone.
  std::string AdifOf(const std::string& log) {
    const std::string alone = dir_.Path("alone.adi");
    const TProgramResult result = test::RunProgram(KESTRANE_CONVERT, {"-o", alone, log});
    EXPECT_EQ(result.Status, 0) << result.Err;
    return test::ReadBytes(alone);
  }

  static std::string BrokenLine(const std::string& path) {
    return path + ":10: error: not a valid EDI file: this line must be 'PBand='\n";
  }

  test::TTempDir dir_;
};

// Every file that the last part matches, sorted by name without regard to
// case, each named with the folder part as written; folders and other files
// left out. The pattern's folder may be absolute, and written with '/'.
TEST_F(WindowsWildcardsTest, PatternNamesEveryFileItMatchesInOrder) {
  std::filesystem::create_directory(test::PathOf(dir_.Path("logs")));
  std::filesystem::create_directory(test::PathOf(dir_.Path("logs/folder.edi")));
  for (const char* name : {"b.edi", "Ödeshög.edi", "A.edi", "Łódź 2m.edi", "c.EDI"})
    BrokenLog(std::string("logs/") + name);
  Log("logs/notes.txt", 1);

  const std::string all = BrokenLine("logs\\A.edi") + BrokenLine("logs\\b.edi") +
                          BrokenLine("logs\\c.EDI") + BrokenLine("logs\\Łódź 2m.edi") +
                          BrokenLine("logs\\Ödeshög.edi");
  const TProgramResult relative = Convert(R"(--check logs\*.edi)");
  EXPECT_EQ(relative.Status, 1);
  EXPECT_EQ(relative.Err, all);
  EXPECT_EQ(relative.Out, "5 files checked: 0 convert, 5 do not; 0 QSOs.\n");

  const std::string folder = dir_.Path("logs");
  const TProgramResult absolute = Convert("--check " + folder + "\\*.edi");
  EXPECT_EQ(absolute.Err, BrokenLine(folder + "\\A.edi") + BrokenLine(folder + "\\b.edi") +
                              BrokenLine(folder + "\\c.EDI") + BrokenLine(folder + "\\Łódź 2m.edi") +
                              BrokenLine(folder + "\\Ödeshög.edi"));

  const TProgramResult slash = Convert("--check logs/?.edi");
  EXPECT_EQ(slash.Err, BrokenLine("logs/A.edi") + BrokenLine("logs/b.edi") + BrokenLine("logs/c.EDI"));
}

// The matches are converted in their order, among the other inputs, into
// the bytes that converting them one by one gives.
TEST_F(WindowsWildcardsTest, ConvertsTheMatchesWhereThePatternStands) {
  std::filesystem::create_directory(test::PathOf(dir_.Path("logs")));
  const std::string first = Log("first.edi", 1);
  const std::string b = Log("logs/b 70cm.edi", 2);
  const std::string a = Log("logs/A 2m.edi", 3);
  const std::string expected = AdifOf(first) + AdifOf(a) + AdifOf(b) + AdifOf(first);

  const TProgramResult result = Convert(R"(first.edi logs\*.edi -o out.adi first.edi)");
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(test::ReadBytes(dir_.Path("out.adi")), expected);
}

// No match is reported as a missing file, where the pattern stands: the
// run stops there; a check goes on and counts it as a file that does not
// convert. A pattern that only folders match matches nothing.
TEST_F(WindowsWildcardsTest, PatternThatMatchesNothingIsAFileNotFound) {
  const std::string first = Log("first.edi", 3);
  std::filesystem::create_directory(test::PathOf(dir_.Path("nothing here")));

  const TProgramResult convert = Convert("-o out.adi first.edi nothing*.edi first.edi");
  EXPECT_EQ(convert.Status, 1);
  EXPECT_EQ(convert.Err, "nothing*.edi: File not found.\n");
  EXPECT_EQ(test::ReadBytes(dir_.Path("out.adi")), AdifOf(first));

  const TProgramResult check = Convert("--check nothing*.edi first.edi noth?ng*");
  EXPECT_EQ(check.Status, 1);
  EXPECT_EQ(check.Err, "nothing*.edi: error: File not found.\nnoth?ng*: error: File not found.\n");
  EXPECT_EQ(check.Out, "3 files checked: 1 converts, 2 do not; 3 QSOs.\n");
}

// An output that the pattern matches is refused before any file is touched,
// as when it is named among the inputs.
TEST_F(WindowsWildcardsTest, OutputAmongTheMatchesIsRefused) {
  Log("a.edi", 1);
  const std::string output = dir_.Write("all.edi", "from the last run");

  const TProgramResult result = Convert("-o all.edi *.edi");
  EXPECT_EQ(result.Status, 1);
  EXPECT_EQ(result.Err,
            "The output file all.edi is also one of the input files; choose another output file.\n");
  EXPECT_EQ(test::ReadBytes(output), "from the last run");
}

// As msvcrt.dll does: an argument that begins with a double quote is taken
// as it stands; a quote further in does not keep the expansion off.
// Options' values are never expanded, and a match that begins with '-' is
// read as a file, not as an option.
TEST_F(WindowsWildcardsTest, QuotedArgumentsOptionsAndDashes) {
  Log("a.edi", 1);
  const TProgramResult quoted = Convert(R"(--check "*.edi")");
  EXPECT_EQ(quoted.Status, 1);
  EXPECT_EQ(quoted.Err, "*.edi: error: File not found.\n");
  EXPECT_EQ(Convert(R"(--check "a"*.edi)").Err, "a*.edi: error: File not found.\n");
  const TProgramResult quotedLater = Convert(R"(--check a"*.edi")");
  EXPECT_EQ(quotedLater.Status, 0) << quotedLater.Err;
  EXPECT_EQ(quotedLater.Out, "1 file checked: 1 converts, 0 do not; 1 QSO.\n");

  const std::string existing = dir_.Write("x.adi", "keep");
  const TProgramResult option = Convert("-o *.adi a.edi");
  EXPECT_EQ(option.Status, 1);
  EXPECT_EQ(option.Err, "*.adi: I/O error 123.\n");
  EXPECT_EQ(test::ReadBytes(existing), "keep");

  Log("-o.edi", 2);
  const TProgramResult dash = Convert("--check *.edi");
  EXPECT_EQ(dash.Status, 0) << dash.Err;
  EXPECT_EQ(dash.Out, "2 files checked: 2 convert, 0 do not; 3 QSOs.\n");
}

}  // namespace
}  // namespace kestrane
