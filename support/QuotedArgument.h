// SPDX-License-Identifier: MIT
#pragma once

// Code that the tests and the benchmarks share, and the programs do not use.
// A Windows program gets its arguments as one command line, which the C
// runtime, or CommandLineToArgvW, splits again. Plain C++: it builds on Linux
// too.

#include <string>

namespace kestrane {

// One argument quoted so that CommandLineToArgvW and the C runtimes read it
// back unchanged: backslashes count only before a quote, where each is
// doubled and the quote escaped.
inline std::wstring QuotedArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
    return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L'"';
}

}  // namespace kestrane
