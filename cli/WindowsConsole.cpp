// SPDX-License-Identifier: MIT
#include "Console.h"
#include "WindowsApi.h"

#include <utility>

#include "WindowsWildcards.h"

namespace kestrane {

// The arguments as Windows keeps them, in UTF-16: main's own are in the
// code page, which cannot spell every file name. Windows' shells leave
// wildcards to the program.
std::vector<std::string> ProgramArguments(int, char*[]) {
  std::vector<std::string> utf8;
  std::vector<bool> quoted;
  for (const TCommandLineArgument& argument : SplitCommandLine(::GetCommandLineW())) {
    utf8.push_back(Utf8(argument.Text));
    quoted.push_back(argument.Quoted);
  }
  return ExpandWildcards(std::move(utf8), quoted);
}

// A console shows UTF-16 characters (WriteConsoleW); anywhere else the bytes
// go as they are, UTF-8 with LF line ends as on other systems.
void Print(std::FILE* stream, std::string_view text) {
  const HANDLE handle = ::GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
  DWORD done = 0;
  DWORD mode = 0;
  if (::GetConsoleMode(handle, &mode)) {
    const std::wstring wide = Utf16(text);
    ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &done, nullptr);
    return;
  }
  while (!text.empty() &&
         ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &done, nullptr) &&
         done > 0)
    text.remove_prefix(done);
}

}  // namespace kestrane
