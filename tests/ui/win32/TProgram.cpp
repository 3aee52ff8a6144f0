// SPDX-License-Identifier: MIT
#include "TProgram.h"

#include <commdlg.h>
#include <dlgs.h>

#include <stdexcept>

namespace kestrane::test {

namespace {

// Long enough for Wine to start a program on a loaded machine; a window that
// has not come by then is not coming.
constexpr DWORD kDeadlineMs = 60000;
// WaitFor sleeps this long between two tests, so a change is noticed about 20 ms late at worst,
// plus the time of the test itself.
constexpr DWORD kPollMs = 20;

// For exception messages, which are plain char strings: each code unit from 128 up becomes one
// '?', so the result is for reading and not for use as a path.
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
  return out;
}

// Carries the search through the single LPARAM of EnumWindows. The two strings are borrowed from
// the caller of FindTopLevel, which outlives the enumeration.
struct TSearch {
  DWORD processId;
  const std::wstring* caption;
  const std::wstring* className;
  HWND found;
};

std::wstring ClassName(HWND window) {
  wchar_t name[256];
  const int length = ::GetClassNameW(window, name, 256);
  return std::wstring(name, length > 0 ? static_cast<size_t>(length) : 0);
}

// The first visible top-level window of the process that fits, or null. An empty caption or class
// name fits every window, which is how an open menu is found by its class #32768 alone.
HWND FindTopLevel(DWORD processId, const std::wstring& caption, const std::wstring& className) {
  TSearch search{processId, &caption, &className, nullptr};
  ::EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& search = *reinterpret_cast<TSearch*>(data);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        // The process is tested before the caption because WindowText sends messages, and a hung
        // window of another program could hold up the search.
        if (owner != search.processId || !::IsWindowVisible(window)) return TRUE;
        if (!search.className->empty() && ClassName(window) != *search.className) return TRUE;
        // Searching backwards from position 0 can match only at the start, so the caption is a
        // prefix: "Save" also finds "Save As".
        if (WindowText(window).rfind(*search.caption, 0) != 0) return TRUE;
        search.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The combo box is tried first and the plain edit control second; null if the dialog has neither.
HWND FileNameBox(HWND dialog) {
  HWND box = ::GetDlgItem(dialog, cmb13);
  return box ? box : ::GetDlgItem(dialog, edt1);
}

}  // namespace

TProgram::TProgram(const std::wstring& path, const std::wstring& folder) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Quoted so that a path with spaces stays one argument, and kept in a string of its own because
  // CreateProcessW may write to the command line.
  std::wstring command = L"\"" + path + L"\"";
  if (!::CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process_))
    throw std::runtime_error("cannot start " + Narrow(path));
}

// Ends a program still running, as when an exception cuts a run short. TerminateProcess does not
// wait for the end, hence the wait after it.
TProgram::~TProgram() {
  if (Running()) {
    ::TerminateProcess(process_.hProcess, 1);
    ::WaitForSingleObject(process_.hProcess, kDeadlineMs);
  }
  ::CloseHandle(process_.hThread);
  ::CloseHandle(process_.hProcess);
}

void TProgram::WaitFor(const std::function<bool()>& test, const std::string& what) {
  const ULONGLONG end = ::GetTickCount64() + kDeadlineMs;
  while (!test()) {
    if (::GetTickCount64() > end) throw std::runtime_error("gave up waiting for " + what);
    ::Sleep(kPollMs);
  }
}

HWND TProgram::WaitForWindow(const std::wstring& caption, const std::wstring& className) {
  HWND found = nullptr;
  WaitFor(
      [&] {
        // A program that has ended fails here at once, not after the whole deadline.
        if (!Running()) throw std::runtime_error("the program ended");
        found = FindTopLevel(process_.dwProcessId, caption, className);
        return found != nullptr;
      },
      "the window '" + Narrow(caption) + "'");
  return found;
}

// Matches by prefix and in any class, so another window whose caption starts the same keeps this
// waiting.
void TProgram::WaitUntilGone(const std::wstring& caption) {
  WaitFor([&] { return !FindTopLevel(process_.dwProcessId, caption, L""); },
          "the window '" + Narrow(caption) + "' to go");
}

DWORD TProgram::WaitForExit() {
  if (::WaitForSingleObject(process_.hProcess, kDeadlineMs) != WAIT_OBJECT_0)
    throw std::runtime_error("the program did not end");
  DWORD code = 0;
  ::GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

bool TProgram::Running() const {
  return ::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

// The menu key is posted because the menu runs its own message loop: a sent message would not
// return until the menu had closed.
void TProgram::PickMenuItem(HWND window, wchar_t menu, wchar_t item) {
  ::PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, menu);
  // The item's key once the menu is open.
  ::PostMessageW(WaitForWindow(L"", L"#32768"), WM_CHAR, item, 1);
}

void TProgram::ChooseFiles(HWND dialog, const std::wstring& folder,
                           const std::vector<std::wstring>& names) {
  // A single file goes in as a full path, with no need to open the folder first.
  if (names.size() == 1) {
    TypeFileName(dialog, folder + L"\\" + names.front());
    return;
  }
  // A folder confirmed in the name box opens it; sent, not posted, so that
  // the folder is open when the names come.
  const std::wstring path = folder + L"\\";
  ::SendMessageW(FileNameBox(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
  DWORD_PTR result = 0;
  if (!::SendMessageTimeoutW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)), SMTO_NORMAL,
                             kDeadlineMs, &result))
    throw std::runtime_error("the dialog did not open the folder");
  std::wstring quoted;
  // Gives "a.edi" "b.edi", each name in its quotes with a space between, the form in which the
  // dialog takes several files.
  for (const auto& name : names) quoted += (quoted.empty() ? L"\"" : L" \"") + name + L"\"";
  TypeFileName(dialog, quoted);
}

std::wstring WindowText(HWND window) {
  // WM_GETTEXT rather than GetWindowText, which does not read the controls
  // of another process.
  const auto length = ::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // WM_GETTEXT counts the closing null in the buffer size but not in its result, so one more
  // character is reserved and then cut off.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const auto copied = ::SendMessageW(window, WM_GETTEXT, text.size(),
                                     reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(copied));
  return text;
}

// Searches depth first, each child before its own children. The text must match exactly, with the
// ampersand of a button's access key, as in "&OK".
HWND FindChild(HWND parent, const std::wstring& className, const std::wstring& text) {
  for (HWND child = ::FindWindowExW(parent, nullptr, nullptr, nullptr); child;
       child = ::FindWindowExW(parent, child, nullptr, nullptr)) {
    if (ClassName(child) == className && WindowText(child) == text) return child;
    if (HWND inner = FindChild(child, className, text)) return inner;
  }
  return nullptr;
}

std::vector<std::wstring> ListBoxItems(HWND listBox) {
  std::vector<std::wstring> items;
  const auto count = ::SendMessageW(listBox, LB_GETCOUNT, 0, 0);
  // LB_GETCOUNT answers -1 on an error, which leaves the list empty.
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring item(static_cast<size_t>(::SendMessageW(listBox, LB_GETTEXTLEN, i, 0)) + 1,
                      L'\0');
    item.resize(static_cast<size_t>(
        ::SendMessageW(listBox, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
    items.push_back(item);
  }
  return items;
}

// The control's rectangle in client coordinates of its parent; the RECT is converted as two
// points, its corners.
RECT PlaceInParent(HWND control) {
  RECT place;
  ::GetWindowRect(control, &place);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// The text is sent, so it is in place before OK is handled. OK is posted, since it may open a
// further box, and a sent message would not return until that was closed.
void TypeFileName(HWND dialog, const std::wstring& name) {
  HWND box = FileNameBox(dialog);
  if (!box) throw std::runtime_error("the dialog has no file-name box");
  ::SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
  ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
}

std::wstring FileNameText(HWND dialog) { return WindowText(FileNameBox(dialog)); }

// WM_NULL does nothing in the window; its answer shows that the window's thread is taking messages
// again.
void WaitUntilIdle(HWND window) {
  DWORD_PTR result = 0;
  if (!::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kDeadlineMs, &result))
    throw std::runtime_error("the program does not answer");
}

}  // namespace kestrane::test
