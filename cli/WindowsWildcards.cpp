// SPDX-License-Identifier: MIT
#include "WindowsWildcards.h"

#include <algorithm>
#include <memory>

#include "CommandLine.h"
#include "WindowsSysCalls.h"

namespace kestrane {

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

// Where a path's last part begins: after its last '\' or '/', or after the
// drive of "C:*.edi".
std::size_t LastPartStart(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  if (slash != std::string_view::npos) return slash + 1;
  return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

bool Exists(const std::string& path) {
  return ::GetFileAttributesW(WindowsPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Explorer's order without its reading of digits as numbers: the user's
// language's, case left aside; names it holds equal keep a fixed order.
bool ComesBefore(const std::wstring& first, const std::wstring& second) {
  const int order = ::CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE, first.data(),
                                      static_cast<int>(first.size()), second.data(),
                                      static_cast<int>(second.size()), nullptr, nullptr, 0);
  if (order == CSTR_LESS_THAN || order == CSTR_GREATER_THAN) return order == CSTR_LESS_THAN;
  return first < second;
}

struct TFindClose {
  void operator()(HANDLE search) const { ::FindClose(search); }
};

}  // namespace

// CommandLineToArgvW's rules: blanks outside quotes end an argument; a quote
// after 2n backslashes leaves n of them and opens or closes a quoted part,
// after 2n+1 it leaves n and is a quote itself; of quotes in a row within a
// quoted part every third stands for a quote. The program's path ends at
// its closing quote, or else at the first blank, and keeps its backslashes.
std::vector<TCommandLineArgument> SplitCommandLine(std::wstring_view line) {
  std::vector<TCommandLineArgument> arguments(1);
  std::size_t at = 0;
  if (!line.empty() && line.front() == L'"') {
    const std::size_t end = line.find(L'"', 1);
    arguments.front() = {std::wstring(line.substr(1, end == line.npos ? line.npos : end - 1)), true};
    at = end == line.npos ? line.size() : end + 1;
  } else {
    while (at < line.size() && !IsBlank(line[at])) arguments.front().Text += line[at++];
  }
  for (;;) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size()) break;
    TCommandLineArgument argument{{}, line[at] == L'"'};
    int quotes = 0;
    std::size_t backslashes = 0;
    for (; at < line.size() && (quotes != 0 || !IsBlank(line[at])); ++at) {
      const wchar_t c = line[at];
      if (c != L'"') {
        argument.Text += c;
        backslashes = c == L'\\' ? backslashes + 1 : 0;
        continue;
      }
      argument.Text.resize(argument.Text.size() - backslashes / 2);
      if (backslashes % 2 == 0)
        ++quotes;
      else
        argument.Text.back() = L'"';
      backslashes = 0;
      for (; at + 1 < line.size() && line[at + 1] == L'"'; ++at) {
        if (++quotes == 3) {
          argument.Text += L'"';
          quotes = 0;
        }
      }
      if (quotes == 2) quotes = 0;
    }
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

// FindFirstFileExW matches the last part only: a wildcard in a folder part
// makes the pattern name nothing.
std::vector<std::string> WildcardMatches(const std::string& pattern) {
  const std::size_t lastPart = LastPartStart(pattern);
  if (!HasWildcard(std::string_view(pattern).substr(lastPart))) return {};
  const std::wstring wide = WindowsPath(pattern);
  if (wide.empty()) return {};
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileExW(wide.c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return {};
  const std::unique_ptr<void, TFindClose> closer(search);
  std::vector<std::wstring> names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.emplace_back(found.cFileName);
  } while (::FindNextFileW(search, &found));
  std::ranges::sort(names, ComesBefore);
  std::vector<std::string> matches;
  for (const std::wstring& name : names) matches.push_back(pattern.substr(0, lastPart) + Utf8(name));
  return matches;
}

std::vector<std::string> ExpandWildcards(std::vector<std::string> arguments,
                                         const std::vector<bool>& quoted) {
  if (std::ranges::none_of(arguments, [](const std::string& a) { return HasWildcard(a); }))
    return arguments;
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  const std::vector<int> inputs = InputPlaces(static_cast<int>(arguments.size()), pointers.data());
  std::vector<std::string> expanded;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    std::string& argument = arguments[index];
    std::vector<std::string> matches;
    const bool input = std::ranges::count(inputs, static_cast<int>(index)) > 0;
    if (input && !(index < quoted.size() && quoted[index]) && !Exists(argument))
      matches = WildcardMatches(argument);
    if (matches.empty()) expanded.push_back(std::move(argument));
    for (std::string& match : matches)
      expanded.push_back(match.starts_with('-') ? ".\\" + match : std::move(match));
  }
  return expanded;
}

}  // namespace kestrane
