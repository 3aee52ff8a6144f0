// SPDX-License-Identifier: MIT
// kestrane-startup.exe PROGRAM [ROUNDS]: the Win32 desktop program's start
// to the first paint of its main window, from outside, as the program reads
// no command line and cannot be asked to report it. Each round starts
// PROGRAM, watches (every millisecond) for its visible main window with no
// part left to paint, and closes it; prints each round's time and the
// median in milliseconds. Needs a display: under Wine, an X server.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TFound {
  DWORD processId;
  HWND window;
};

// The program's visible main window, once nothing of it waits to be painted.
HWND PaintedMainWindow(DWORD processId) {
  TFound found{processId, nullptr};
  ::EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& found = *reinterpret_cast<TFound*>(data);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner != found.processId || !::IsWindowVisible(window)) return TRUE;
        wchar_t caption[32];
        ::GetWindowTextW(window, caption, 32);
        if (std::wstring(caption).rfind(L"Kestrane ver", 0) != 0) return TRUE;
        if (!::GetUpdateRect(window, nullptr, FALSE)) found.window = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.window;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kestrane-startup PROGRAM [ROUNDS]\n");
    return 2;
  }
  const int rounds = argc > 2 ? std::max(1, _wtoi(argv[2])) : 9;
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start, now;
    ::QueryPerformanceCounter(&start);
    if (!::CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
      std::fprintf(stderr, "kestrane-startup: cannot start the program\n");
      return 1;
    }
    HWND window = nullptr;
    for (;;) {
      window = PaintedMainWindow(process.dwProcessId);
      ::QueryPerformanceCounter(&now);
      if (window || Seconds(start, now) > 60) break;
      ::Sleep(1);
    }
    if (window) {
      times.push_back(Seconds(start, now) * 1000);
      std::printf("round %d: %.1f ms\n", round + 1, times.back());
      ::PostMessageW(window, WM_CLOSE, 0, 0);
    }
    if (::WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0)
      ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    if (!window) {
      std::fprintf(stderr, "kestrane-startup: no painted main window within a minute\n");
      return 1;
    }
  }
  std::sort(times.begin(), times.end());
  std::printf("start to first paint of the main window, median of %d: %.1f ms\n", rounds,
              times[times.size() / 2]);
  return 0;
}
