// SPDX-License-Identifier: MIT
#pragma once

// kestrane.exe started as a user starts it, and its windows found and worked
// through their handles, as a screen reader or a test robot on Windows does.
// Every wait has a deadline, after which the test fails rather than hangs;
// the destructor ends a program that is still running.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace kestrane::test {

class TProgram {
 public:
  // Starts the program with `folder` as its working folder.
  TProgram(const std::wstring& path, const std::wstring& folder);
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // The visible top-level window of the program whose caption begins with
  // `caption` (and whose class is `className`, when given); throws when none
  // shows up in time.
  HWND WaitForWindow(const std::wstring& caption, const std::wstring& className = L"");
  // Waits until no visible top-level window of the program has that caption.
  void WaitUntilGone(const std::wstring& caption);
  // Waits until `test` holds; throws with `what` when it never does.
  void WaitFor(const std::function<bool()>& test, const std::string& what);
  // The process's exit code, once it has ended; throws when it does not end.
  DWORD WaitForExit();
  bool Running() const;

  // Picks a command of `window`'s menu bar by its access keys, as Alt+F, O
  // picks File > Open...
  void PickMenuItem(HWND window, wchar_t menu, wchar_t item);
  // Chooses the files `names` of the folder `folder` in a common file
  // dialog and confirms them: one by its full path, several by their names
  // once the dialog shows the folder. The dialog opens where it was last
  // used, not in a folder of the program's.
  void ChooseFiles(HWND dialog, const std::wstring& folder,
                   const std::vector<std::wstring>& names);


 private:
  PROCESS_INFORMATION process_{};
};

// The text of a window or control.
std::wstring WindowText(HWND window);
// The child window of `parent` with that class and text; null when none.
HWND FindChild(HWND parent, const std::wstring& className, const std::wstring& text);
// The items of a list box.
std::vector<std::wstring> ListBoxItems(HWND listBox);
// A control's place in its parent's client area, in pixels.
RECT PlaceInParent(HWND control);
// Types `name` into a common file dialog's file-name box and confirms it.
void TypeFileName(HWND dialog, const std::wstring& name);
// What a common file dialog's file-name box holds.
std::wstring FileNameText(HWND dialog);
// Waits until the thread of `window` has handled everything sent before:
// a menu command runs its conversion to the end first. Throws when it does
// not answer in time.
void WaitUntilIdle(HWND window);

}  // namespace kestrane::test
