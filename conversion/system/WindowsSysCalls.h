// SPDX-License-Identifier: MIT
#pragma once

// The Windows twin's system calls, in a table that tests swap to make any
// step fail.

#include <string>

#include "WindowsApi.h"

namespace kestrane {

// The calls behind TFile. Errors are reported in GetLastError. A look at a
// file's identity opens it with no access at all, through Open as well.
struct TSysCalls {
  HANDLE(WINAPI* Open)(LPCWSTR path, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                       DWORD creation, DWORD flags, HANDLE model);
  BOOL(WINAPI* Read)(HANDLE file, LPVOID buffer, DWORD size, LPDWORD got, LPOVERLAPPED overlapped);
  BOOL(WINAPI* Write)(HANDLE file, LPCVOID buffer, DWORD size, LPDWORD put,
                      LPOVERLAPPED overlapped);
  BOOL(WINAPI* Close)(HANDLE file);
  BOOL(WINAPI* Information)(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information);
  BOOL(WINAPI* SetPointer)(HANDLE file, LARGE_INTEGER distance, PLARGE_INTEGER position,
                           DWORD method);
  BOOL(WINAPI* SetEnd)(HANDLE file);
  BOOL(WINAPI* Flush)(HANDLE file);
  BOOL(WINAPI* Move)(LPCWSTR from, LPCWSTR to, DWORD flags);
  BOOL(WINAPI* Delete)(LPCWSTR path);
};

// The table in use; starts as the real calls.
TSysCalls& SysCalls();

// The path, UTF-8, as Windows takes it: UTF-16, and past MAX_PATH an
// absolute path of the \\?\ kind, which has no limit of length. Empty when
// the path is not UTF-8.
std::wstring WindowsPath(const std::string& path);

}  // namespace kestrane
