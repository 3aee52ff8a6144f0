// SPDX-License-Identifier: MIT
#include "Console.h"
#include "WindowsApi.h"

#include <shellapi.h>

#include <memory>

namespace kestrane {

namespace {

struct TLocalFree {
  void operator()(wchar_t** arguments) const { ::LocalFree(arguments); }
};

}  // namespace

// The arguments as Windows keeps them, in UTF-16: main's own are in the
// code page, which cannot spell every file name.
std::vector<std::string> ProgramArguments(int, char*[]) {
  int count = 0;
  const std::unique_ptr<wchar_t*, TLocalFree> arguments(
      ::CommandLineToArgvW(::GetCommandLineW(), &count));
  std::vector<std::string> utf8;
  for (int index = 0; arguments && index < count; ++index)
    utf8.push_back(Utf8(arguments.get()[index]));
  return utf8;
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
