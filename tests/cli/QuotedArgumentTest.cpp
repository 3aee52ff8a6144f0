// SPDX-License-Identifier: MIT
// The quoting of the arguments that the Windows tests and benchmarks put on
// a child's command line: on Windows each is also read back as the child's C
// runtime reads it, by CommandLineToArgvW.

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

#include "QuotedArgument.h"

namespace kestrane {
namespace {

struct TQuoting {
  const wchar_t* argument;
  const wchar_t* quoted;
};

// Backslashes are doubled only where a quote follows them: one of the text
// or the closing one.
const TQuoting kQuotings[] = {
    {L"logs\\a.edi", L"logs\\a.edi"},
    {L"", L"\"\""},
    {L"My Logs\\a b.edi", L"\"My Logs\\a b.edi\""},
    {L"tab\there", L"\"tab\there\""},
    {L"say \"73\"", L"\"say \\\"73\\\"\""},
    {L"a\\\"b", L"\"a\\\\\\\"b\""},
    {L"C:\\My Logs\\", L"\"C:\\My Logs\\\\\""},
    {L"\\\\server\\share x", L"\"\\\\server\\share x\""},
};

TEST(QuotedArgumentTest, QuotesOnlyWhereNeededAndEscapesBeforeQuotes) {
  for (const TQuoting& quoting : kQuotings)
    EXPECT_EQ(QuotedArgument(quoting.argument), quoting.quoted) << quoting.argument;
}

#ifdef _WIN32
TEST(QuotedArgumentTest, CommandLineToArgvWReadsEachArgumentBack) {
  std::wstring commandLine = L"program.exe";
  for (const TQuoting& quoting : kQuotings) commandLine += L" " + QuotedArgument(quoting.argument);
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(commandLine.c_str(), &count);
  ASSERT_NE(arguments, nullptr);
  ASSERT_EQ(count, 1 + static_cast<int>(std::size(kQuotings)));
  for (int i = 1; i < count; ++i) EXPECT_EQ(std::wstring(arguments[i]), kQuotings[i - 1].argument);
  ::LocalFree(arguments);
}
#endif

}  // namespace
}  // namespace kestrane
