// SPDX-License-Identifier: MIT
// kestrane-floor.exe: the Windows twin of kestrane-floor, the least a
// conversion has to do: read every input to its end, then write a new file
// of the output's size beside it, 64 KiB at a time, flush it to the disk
// and move it over the output. It calls Win32 alone, as the
// converter's file layer does there, and reads its arguments in UTF-16, so
// that a path in any script reaches the file system as given.

#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <string>

namespace {

char buffer[64 * 1024];

void WriteError(const std::wstring& text) {
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if (error == nullptr || error == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  if (GetFileType(error) == FILE_TYPE_CHAR &&
      WriteConsoleW(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
    return;
  // Not a console: UTF-8, as a pipe or a file expects.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                      size, nullptr, nullptr);
  WriteFile(error, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

int Fail(const wchar_t* what) {
  const DWORD code = GetLastError();
  wchar_t* message = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::wstring text = std::wstring(what) + L": ";
  text += message ? message : L"error " + std::to_wstring(code) + L"\r\n";
  LocalFree(message);
  WriteError(text);
  return 1;
}

int ReadToEnd(const wchar_t* path) {
  const HANDLE input = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
  if (input == INVALID_HANDLE_VALUE) return Fail(path);
  DWORD got = 0;
  BOOL read;
  while ((read = ReadFile(input, buffer, sizeof buffer, &got, nullptr)) && got > 0) {
  }
  if (!read || !CloseHandle(input)) return Fail(path);
  return 0;
}

int WriteSized(const wchar_t* path, unsigned long long bytes) {
  const std::wstring temporary = std::wstring(path) + L".floor-new";
  const HANDLE output = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (output == INVALID_HANDLE_VALUE) return Fail(temporary.c_str());
  for (unsigned long long left = bytes; left > 0;) {
    const DWORD size = left < sizeof buffer ? static_cast<DWORD>(left) : sizeof buffer;
    DWORD put = 0;
    if (!WriteFile(output, buffer, size, &put, nullptr)) return Fail(temporary.c_str());
    left -= put;
  }
  if (!FlushFileBuffers(output) || !CloseHandle(output)) return Fail(temporary.c_str());
  if (!MoveFileExW(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return Fail(path);
  return 0;
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr) return Fail(L"kestrane-floor");
  if (argc < 3) {
    WriteError(L"Usage: kestrane-floor OUTPUT BYTES INPUT...\r\n");
    return 2;
  }
  for (int index = 3; index < argc; ++index)
    if (const int status = ReadToEnd(argv[index])) return status;
  const int status = WriteSized(argv[1], std::wcstoull(argv[2], nullptr, 10));
  LocalFree(argv);
  return status;
}
