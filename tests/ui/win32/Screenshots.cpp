// SPDX-License-Identifier: MIT
// kestrane-screenshots FOLDER: draws every window and message box of
// kestrane.exe to PNG files for a reviewer, the program worked as a user
// works it: the main window with its File and Help menus open, the open
// dialog, the confirmation list of three logs, the save dialog and its
// question before replacing a file, the invalid-file box, the
// application's error box, the About box before and after its button has
// jumped, and the report of Check Logs... with the map window it opens, at
// two sizes. Run it in a Wine desktop window (make windows-screenshots),
// where Wine draws the title bars itself: each picture is that part of the
// screen.

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "PngFile.h"
#include "TProgram.h"

using namespace kestrane::test;
namespace fs = std::filesystem;

namespace {

const std::wstring kDialogClass = L"#32770";

std::wstring FullPath(const fs::path& path) {
  wchar_t full[MAX_PATH];
  const DWORD length = ::GetFullPathNameW(path.wstring().c_str(), MAX_PATH, full, nullptr);
  return std::wstring(full, length);
}

class TScreenshots {
 public:
  TScreenshots(fs::path folder, fs::path work) : folder_(std::move(folder)), work_(std::move(work)) {}

  // The screen under the windows, once the program has painted them.
  void Take(const char* name, const std::vector<HWND>& windows) {
    RECT area{};
    for (HWND window : windows) {
      WaitUntilIdle(window);
      ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
      RECT place;
      ::GetWindowRect(window, &place);
      if (::IsRectEmpty(&area))
        area = place;
      else
        ::UnionRect(&area, &area, &place);
    }
    // X draws what Wine sent it a moment later.
    ::Sleep(500);
    const int width = area.right - area.left, height = area.bottom - area.top;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ before = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    ::SelectObject(memory, before);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    ::GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                DIB_RGB_COLORS);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    WritePng(folder_ / (std::string(name) + ".png"), width, height, pixels);
    std::printf("%s.png\n", name);
  }

  void Run() {
    TProgram program(FullPath(KESTRANE_PROGRAM), FullPath(work_));
    HWND main = program.WaitForWindow(L"Kestrane ver 1.0");
    Take("main-window", {main});

    for (const auto& [key, name] : {std::pair{L'f', "main-window-file-menu"},
                                    std::pair{L'h', "main-window-help-menu"}}) {
      ::PostMessageW(main, WM_SYSCOMMAND, SC_KEYMENU, key);
      HWND menu = program.WaitForWindow(L"", L"#32768");
      Take(name, {main, menu});
      ::PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
      ::PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
      program.WaitFor([&] { return !::IsWindowVisible(menu); }, "the menu to close");
    }

    program.PickMenuItem(main, L'f', L'o');
    HWND open = program.WaitForWindow(L"Open", kDialogClass);
    Take("open-dialog", {open});
    program.ChooseFiles(open, FullPath(work_), {L"iaru-144.edi", L"mac-23cm.edi", L"nac-432.edi"});
    HWND confirm = program.WaitForWindow(L"Do you want to convert files?");
    Take("confirmation-dialog", {confirm});
    ::PostMessageW(confirm, WM_KEYDOWN, VK_RETURN, 0);
    HWND save = program.WaitForWindow(L"Save", kDialogClass);
    Take("save-dialog", {save});
    TypeFileName(save, FullPath(work_ / "three-logs.adi"));
    program.WaitUntilGone(L"Save");
    WaitUntilIdle(main);

    // The same output again: the save dialog asks first.
    Convert(program, main, L"iaru-144.edi");
    save = program.WaitForWindow(L"Save", kDialogClass);
    TypeFileName(save, FullPath(work_ / "three-logs.adi"));
    HWND question = WaitForOtherDialog(program, save);
    Take("save-dialog-replace", {save, question});
    ::PostMessageW(question, WM_COMMAND, IDNO, 0);
    program.WaitFor([&] { return !::IsWindow(question) || !::IsWindowVisible(question); },
                    "the question to close");
    ::PostMessageW(save, WM_COMMAND, IDCANCEL, 0);
    program.WaitUntilGone(L"Save");

    ErrorBox(program, main, L"broken-band.edi", L"Error", "invalid-file-box");
    ErrorBox(program, main, L"bad-count.edi", L"Kestrane", "error-box");

    program.PickMenuItem(main, L'h', L'a');
    HWND about = program.WaitForWindow(L"About program...");
    Take("about-box", {about});
    HWND ok = FindChild(about, L"Button", L"&OK");
    ::SendMessageW(ok, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    Take("about-box-hit-me", {about});
    ::PostMessageW(ok, WM_KEYDOWN, VK_RETURN, 0);
    program.WaitUntilGone(L"About program...");

    program.PickMenuItem(main, L'f', L'c');
    program.ChooseFiles(program.WaitForWindow(L"Open", kDialogClass), FullPath(work_),
                        {L"iaru-144.edi", L"lenient-xlog.edi"});
    HWND report = program.WaitForWindow(L"Check of the logs");
    Take("check-report", {report});
    ::PostMessageW(FindChild(report, L"Button", L"&Map..."), BM_CLICK, 0, 0);
    HWND map = program.WaitForWindow(L"Map of the logs");
    Take("map-window", {map});
    ::SetWindowPos(map, nullptr, 0, 0, 500, 460, SWP_NOMOVE | SWP_NOZORDER);
    Take("map-window-small", {map});
    ::PostMessageW(map, WM_KEYDOWN, VK_ESCAPE, 0);
    program.WaitUntilGone(L"Map of the logs");
    ::PostMessageW(report, WM_KEYDOWN, VK_ESCAPE, 0);
    program.WaitUntilGone(L"Check of the logs");

    program.PickMenuItem(main, L'f', L'x');
    program.WaitForExit();
  }

 private:
  // File > Open... of one log, confirmed; leaves the save dialog open.
  void Convert(TProgram& program, HWND main, const std::wstring& log) {
    program.PickMenuItem(main, L'f', L'o');
    TypeFileName(program.WaitForWindow(L"Open", kDialogClass), FullPath(work_ / log));
    HWND confirm = program.WaitForWindow(L"Do you want to convert files?");
    ::PostMessageW(confirm, WM_KEYDOWN, VK_RETURN, 0);
  }

  void ErrorBox(TProgram& program, HWND main, const std::wstring& log,
                const std::wstring& caption, const char* name) {
    Convert(program, main, log);
    TypeFileName(program.WaitForWindow(L"Save", kDialogClass),
                 FullPath(work_ / (std::string(name) + ".adi")));
    HWND box = program.WaitForWindow(caption, kDialogClass);
    Take(name, {box});
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    program.WaitFor([&] { return !::IsWindow(box) || !::IsWindowVisible(box); },
                    "the box to close");
    WaitUntilIdle(main);
  }

  // A dialog of the program other than `dialog`, shown over it.
  HWND WaitForOtherDialog(TProgram& program, HWND dialog) {
    HWND other = nullptr;
    program.WaitFor(
        [&] {
          other = nullptr;
          for (HWND window = ::FindWindowExW(nullptr, nullptr, kDialogClass.c_str(), nullptr);
               window; window = ::FindWindowExW(nullptr, window, kDialogClass.c_str(), nullptr))
            if (window != dialog && ::IsWindowVisible(window) &&
                ::GetWindow(window, GW_OWNER) == dialog)
              other = window;
          return other != nullptr;
        },
        "the question before replacing");
    return other;
  }

  fs::path folder_;
  fs::path work_;
};

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kestrane-screenshots FOLDER\n");
    return 2;
  }
  try {
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    const fs::path work = fs::temp_directory_path() / "kestrane-screenshots";
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path data = KESTRANE_TEST_DATA;
    for (const char* name :
         {"iaru-144.edi", "mac-23cm.edi", "nac-432.edi", "broken-band.edi", "lenient-xlog.edi"})
      fs::copy_file(data / name, work / name);
    // A count line whose number is no number: the application's error box.
    std::string log = Bytes(data / "iaru-144.edi");
    const size_t count = log.find("[QSORecords;");
    log.replace(count, log.find(']', count) - count, "[QSORecords;1x");
    std::ofstream(work / "bad-count.edi", std::ios::binary) << log;

    TScreenshots(folder, work).Run();
    fs::remove_all(work);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kestrane-screenshots: %s\n", error.what());
    return 1;
  }
  return 0;
}
