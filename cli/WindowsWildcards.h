// SPDX-License-Identifier: MIT
#pragma once

// Wildcards in kestrane-convert's inputs on Windows, whose shells pass them
// on as typed: the program expands them itself, as the C runtime's own
// expansion (msvcrt.dll) does for programs that ask for it.

#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

// One argument of a Windows command line: its text as CommandLineToArgvW
// reads it, and whether it began with a double quote, which keeps its
// wildcards from being expanded.
struct TCommandLineArgument {
  std::wstring Text;
  bool Quoted = false;
};

// Splits a command line as CommandLineToArgvW does, the program first.
std::vector<TCommandLineArgument> SplitCommandLine(std::wstring_view commandLine);

// The files, not folders, that pattern names when its last part holds '*'
// or '?', sorted by name without regard to case: each the pattern's folder
// part as written followed by the file's name. None when the pattern names
// nothing or is no pattern.
std::vector<std::string> WildcardMatches(const std::string& pattern);

// main's arguments in UTF-8, each input pattern that names files replaced by
// them; quoted[i] tells whether arguments[i] began with a double quote. A
// pattern that matches nothing, a quoted one and a name that exists as it is
// stay as they are, as do options and their values. A match whose name
// begins with '-' is given as .\NAME, so that it is not read as an option.
std::vector<std::string> ExpandWildcards(std::vector<std::string> arguments,
                                         const std::vector<bool>& quoted);

}  // namespace kestrane
