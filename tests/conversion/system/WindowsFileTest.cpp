// SPDX-License-Identifier: MIT
// What Windows alone has: files another program holds without sharing,
// read-only attributes, names outside ASCII, paths past MAX_PATH, the
// \\?\ and UNC forms, and one file under several spellings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <string>
#include <vector>

#include "Errors.h"
#include "File.h"
#include "TextWriter.h"
#include "IoErrorFixture.h"
#include "RunStop.h"
#include "WindowsSysCalls.h"

namespace kestrane {
namespace {

using test::PathOf;
using test::Utf8;

// A handle held on a file by another "program", with the sharing it allows.
class THeldFile {
 public:
  THeldFile(const std::string& path, DWORD access, DWORD sharing)
      : handle_(::CreateFileW(PathOf(path).c_str(), access, sharing, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~THeldFile() {
    if (IsHeld()) ::CloseHandle(handle_);
  }
  THeldFile(const THeldFile&) = delete;
  THeldFile& operator=(const THeldFile&) = delete;
  bool IsHeld() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// The conversion's result: the report of an invalid file, the message that
// stopped it, or "" when it worked.
std::string Outcome(const std::vector<std::string>& inputs, const std::string& output) {
  return test::RunStop(inputs, output);
}

TEST_F(IoErrorTest, WindowsFailuresShowTheirCodes) {
  const std::string output = dir_.Path("out.adi");
  const std::string readOnly = dir_.Write("read-only.adi", "keep");
  ASSERT_TRUE(::SetFileAttributesW(PathOf(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
  const std::string locked = dir_.Write("locked.edi", test::JoinLines(test::EdiLinesWithQsos(1)));
  const std::string lockedOutput = dir_.Write("locked.adi", "keep");
  const std::string written = dir_.Write("written.edi", test::JoinLines(test::EdiLinesWithQsos(1)));
  const THeldFile lock(locked, GENERIC_READ, 0);
  const THeldFile outputLock(lockedOutput, GENERIC_READ, 0);
  // Another program writing a file while it lets others read it.
  const THeldFile writer(written, GENERIC_WRITE, FILE_SHARE_READ);
  ASSERT_TRUE(lock.IsHeld() && outputLock.IsHeld() && writer.IsHeld());
  struct TCase {
    const char* Name;
    std::vector<std::string> Inputs;
    std::string Output;
    const char* Expected;
  };
  std::vector<TCase> cases = {
      {"missing file", {log_, dir_.Path("missing.edi")}, output, "2 File not found"},
      {"missing folder", {dir_.Path("missing\\log.edi")}, output, "3 Invalid filename"},
      // A wildcard that kestrane-convert found no file for: no file can have the name.
      {"input named with a wildcard", {log_, dir_.Path("nothing*.edi")}, output, "2 File not found"},
      {"output named with a wildcard", {log_}, dir_.Path("out?.adi"), "123 I/O error 123"},
      {"input held without sharing", {log_, locked}, output, "32 I/O error 32"},
      {"output held without sharing", {log_}, lockedOutput, "32 I/O error 32"},
      {"input being written", {log_, written}, output, "32 I/O error 32"},
  };
  // Windows denies writing a read-only file to everyone; Wine run by root
  // does not, and there the case cannot show.
  const bool readOnlyHolds = !THeldFile(readOnly, GENERIC_WRITE, 0).IsHeld();
  if (readOnlyHolds) {
    cases.push_back({"read-only output", {log_}, readOnly, "5 File access denied"});
  } else {
    RecordProperty("skipped", "read-only output: this system lets it be written");
  }
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    EXPECT_EQ(IoFailure(test.Inputs, test.Output), test.Expected);
  }
  EXPECT_EQ(test::ReadBytes(readOnly), "keep");
  ::SetFileAttributesW(PathOf(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Names outside ASCII, given as UTF-8, convert as an ASCII name does, into
// an output named outside ASCII too.
TEST_F(IoErrorTest, NamesOutsideAsciiConvert) {
  const std::string reference = dir_.Path("reference.adi");
  ASSERT_EQ(Outcome({log_}, reference), "");
  const std::string expected = test::ReadBytes(reference);
  ASSERT_FALSE(expected.empty());
  for (const std::string name : {"Łódź 2m", "Ödeshög", "Москва 70см"}) {
    SCOPED_TRACE(name);
    const std::string input = dir_.Write(name + ".edi", test::ReadBytes(log_));
    const std::string output = dir_.Path(name + ".adi");
    EXPECT_EQ(Outcome({input}, output), "");
    EXPECT_TRUE(std::filesystem::exists(PathOf(output)));
    EXPECT_EQ(test::ReadBytes(output), expected);
  }
}

// A path past MAX_PATH, and the same folder spelled with '/', in the
// \\?\ form and the \\?\UNC form of the first: each converts as a short path.
TEST_F(IoErrorTest, LongAndOtherFormsOfPathsConvert) {
  const std::string reference = dir_.Path("reference.adi");
  ASSERT_EQ(Outcome({log_}, reference), "");
  const std::string expected = test::ReadBytes(reference);

  std::filesystem::path deep = PathOf(dir_.Path(""));
  while (deep.native().size() < 300) deep /= std::string(40, 'd');
  std::filesystem::create_directories(std::filesystem::path(LR"(\\?\)" + deep.native()));
  const std::string longFolder = Utf8(deep);
  ASSERT_GT(longFolder.size(), std::size_t{MAX_PATH});

  std::string slashed = dir_.Path("");
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  const std::string prefixed = R"(\\?\)" + dir_.Path("");
  struct TCase {
    const char* Name;
    std::string Folder;
  };
  const TCase cases[] = {
      {"past MAX_PATH", longFolder + "\\"},
      {"with '/'", slashed},
      {"in the \\\\?\\ form", prefixed},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const std::string input = test.Folder + "in.edi";
    {
      TTextWriter copy(TFile::CreateForWriting(input));
      copy.Write(test::ReadBytes(log_));
      copy.Close();
    }
    const std::string output = test.Folder + "out.adi";
    EXPECT_EQ(Outcome({input}, output), "");
    std::string got;
    TFile file = TFile::OpenForReading(output);
    char buffer[4096];
    for (std::size_t size; (size = file.Read(buffer, sizeof buffer)) > 0;) got.append(buffer, size);
    file.Close();
    EXPECT_EQ(got, expected);
  }
}

// How a UTF-8 path reaches Windows: short ones as they are, long ones as
// absolute \\?\ paths, a long UNC path as \\?\UNC\.
TEST(WindowsPathTest, LongPathsTakeTheLongForm) {
  const std::string part(50, 'p');
  std::string longTail;
  for (int k = 0; k < 6; ++k) longTail += "\\" + part;
  struct TCase {
    std::string Path;
    std::wstring Expected;
  };
  const std::wstring wideTail = PathOf(longTail).native();
  const TCase cases[] = {
      {"C:\\logs\\a.edi", L"C:\\logs\\a.edi"},
      {"c:/logs/a.edi", L"c:/logs/a.edi"},
      {"\\\\server\\share\\a.edi", L"\\\\server\\share\\a.edi"},
      {"Łódź.edi", L"\u0141\u00f3d\u017a.edi"},
      {"C:\\logs" + longTail, L"\\\\?\\C:\\logs" + wideTail},
      {"C:/logs/x/.." + longTail, L"\\\\?\\C:\\logs" + wideTail},
      {"\\\\server\\share" + longTail, L"\\\\?\\UNC\\server\\share" + wideTail},
      {"//server/share" + longTail, L"\\\\?\\UNC\\server\\share" + wideTail},
      {"\\\\?\\C:\\logs" + longTail, L"\\\\?\\C:\\logs" + wideTail},
      {"\xff\xfe.edi", L""},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Path);
    EXPECT_EQ(WindowsPath(test.Path), test.Expected);
  }
}

// The output is refused when it is an input under another spelling: the
// case of its letters, '/' for '\', its 8.3 short name; even while another
// program holds the input without sharing.
TEST_F(IoErrorTest, OneFileUnderTwoSpellingsIsRefusedAsOutput) {
  const std::string original = test::ReadBytes(log_);
  const std::string longName = dir_.Write("a log of many words.edi", original);
  const std::wstring wide = PathOf(longName).native();
  std::wstring shortName(MAX_PATH, L'\0');
  shortName.resize(::GetShortPathNameW(wide.c_str(), shortName.data(), MAX_PATH));
  ASSERT_FALSE(shortName.empty());
  ASSERT_NE(shortName, wide) << "no 8.3 name";

  std::string otherCase = longName;
  std::transform(otherCase.begin(), otherCase.end(), otherCase.begin(), [](char c) {
    return c == '\\' ? '/' : static_cast<char>(std::towupper(static_cast<unsigned char>(c)));
  });
  const std::string refusal = "is also one of the input files";
  for (const std::string& output : {otherCase, Utf8(std::filesystem::path(shortName))}) {
    SCOPED_TRACE(output);
    EXPECT_NE(Outcome({log_, longName}, output).find(refusal), std::string::npos);
    EXPECT_EQ(test::ReadBytes(longName), original);
    EXPECT_TRUE(SameFile(output, longName));
  }
  const THeldFile lock(longName, GENERIC_READ, 0);
  ASSERT_TRUE(lock.IsHeld());
  EXPECT_TRUE(FileIdentity(otherCase).has_value());
  EXPECT_NE(Outcome({log_, longName}, otherCase).find(refusal), std::string::npos);
  EXPECT_FALSE(SameFile(log_, longName));
  // A folder can be looked at too.
  EXPECT_TRUE(FileIdentity(dir_.Path("")).has_value());
}

}  // namespace
}  // namespace kestrane
