// SPDX-License-Identifier: MIT
// kestrane-run.exe: starts one command line RUNS times with CreateProcessW
// and prints, for each run, its wall time from the call to the child's end
// (QueryPerformanceCounter) and the child's own CPU time, user and kernel
// (GetProcessTimes). Its children's output goes nowhere, or their errors to
// a file, so that writing to a console is not timed. Under Wine 8 the
// child's CPU time is wrong, some 0.1 s whatever it does:
// scripts/windows-bench.sh takes it from Linux instead.

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "QuotedArgument.h"

namespace {

constexpr const wchar_t* kUsage =
    L"Usage: kestrane-run [-n RUNS] [-d FILE] [-e FILE] -- PROGRAM [ARGUMENT...]\n"
    L"Runs PROGRAM RUNS times (1 by default), one after the other, and prints\n"
    L"one line per run: RUN WALL_MS CPU_MS USER_MS KERNEL_MS EXIT_CODE.\n"
    L"  -d FILE  delete FILE before each run, untimed, so that every run writes\n"
    L"           a new file\n"
    L"  -e FILE  the children's standard error, kept from the last run\n"
    L"Exits with 1 when a run fails or cannot start, 2 on wrong usage.\n";

// FILETIME counts 100 ns.
double Milliseconds(const FILETIME& time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  return static_cast<double>(value.QuadPart) / 1e4;
}

HANDLE OpenInheritable(const wchar_t* path, DWORD access, DWORD creation) {
  SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
  return CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes, creation,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

int Fail(const std::wstring& what) {
  std::fwprintf(stderr, L"kestrane-run: %ls (error %lu)\n", what.c_str(), GetLastError());
  return 1;
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr) return Fail(L"CommandLineToArgvW");
  long runs = 1;
  const wchar_t* deleted = nullptr;
  const wchar_t* errors = nullptr;
  int index = 1;
  bool separated = false;
  for (; index + 1 < argc && !separated; ++index) {
    const std::wstring option = argv[index];
    if (option == L"--")
      separated = true;
    else if (option == L"-n")
      runs = std::wcstol(argv[++index], nullptr, 10);
    else if (option == L"-d")
      deleted = argv[++index];
    else if (option == L"-e")
      errors = argv[++index];
    else
      break;
  }
  if (!separated || index >= argc || runs < 1) {
    std::fputws(kUsage, stderr);
    return 2;
  }
  std::wstring commandLine;
  for (int argument = index; argument < argc; ++argument)
    commandLine += (commandLine.empty() ? L"" : L" ") + kestrane::QuotedArgument(argv[argument]);

  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  for (long run = 1; run <= runs; ++run) {
    if (deleted && !DeleteFileW(deleted) && GetLastError() != ERROR_FILE_NOT_FOUND)
      return Fail(std::wstring(L"cannot delete ") + deleted);
    const HANDLE nothing = OpenInheritable(L"NUL", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    const HANDLE errorFile =
        errors ? OpenInheritable(errors, GENERIC_WRITE, CREATE_ALWAYS) : nothing;
    if (nothing == INVALID_HANDLE_VALUE || errorFile == INVALID_HANDLE_VALUE)
      return Fail(L"cannot open the children's output");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = nothing;
    startup.hStdError = errorFile;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to the command line it is given.
    std::wstring mutableLine = commandLine;

    LARGE_INTEGER started, ended;
    QueryPerformanceCounter(&started);
    if (!CreateProcessW(nullptr, mutableLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process))
      return Fail(L"cannot start " + std::wstring(argv[index]));
    WaitForSingleObject(process.hProcess, INFINITE);
    QueryPerformanceCounter(&ended);

    FILETIME created, exited, kernel, user;
    DWORD exitCode = 0;
    if (!GetProcessTimes(process.hProcess, &created, &exited, &kernel, &user) ||
        !GetExitCodeProcess(process.hProcess, &exitCode))
      return Fail(L"cannot read the child's times");
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (errorFile != nothing) CloseHandle(errorFile);
    CloseHandle(nothing);

    const double wall =
        static_cast<double>(ended.QuadPart - started.QuadPart) * 1e3 / static_cast<double>(frequency.QuadPart);
    std::printf("%ld %.3f %.3f %.3f %.3f %lu\n", run, wall, Milliseconds(user) + Milliseconds(kernel),
                Milliseconds(user), Milliseconds(kernel), exitCode);
    std::fflush(stdout);
    if (exitCode != 0) {
      std::fwprintf(stderr, L"kestrane-run: %ls exited with %lu\n", argv[index], exitCode);
      return 1;
    }
  }
  LocalFree(argv);
  return 0;
}
