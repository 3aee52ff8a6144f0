// SPDX-License-Identifier: MIT
#include "Console.h"

#include <windows.h>

#include <utility>

#include "WindowsWildcards.h"

namespace kestrane {

namespace {

std::string Utf8Of(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  utf8.pop_back();
  return utf8;
}

std::wstring Utf16Of(std::string_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::wstring utf16(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, utf16.data(), size);
  return utf16;
}

}  // namespace

// The arguments as Windows keeps them, in UTF-16: main's own are in the
// code page, which cannot spell every file name. Windows' shells leave
// wildcards to the program.
std::vector<std::string> ProgramArguments(int, char*[]) {
  std::vector<std::string> utf8;
  std::vector<bool> quoted;
  for (const TCommandLineArgument& argument : SplitCommandLine(::GetCommandLineW())) {
    utf8.push_back(Utf8Of(argument.Text.c_str()));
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
    const std::wstring wide = Utf16Of(text);
    ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &done, nullptr);
    return;
  }
  while (!text.empty() &&
         ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &done, nullptr) &&
         done > 0)
    text.remove_prefix(done);
}

}  // namespace kestrane
