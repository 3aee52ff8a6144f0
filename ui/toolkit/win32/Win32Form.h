// SPDX-License-Identifier: MIT
#pragma once

// The Win32 side of a form: a top-level window of our own class, with what
// the window procedure needs to know about the form.

#include <optional>

#include "Color.h"
#include "Form.h"
#include "NativeControl.h"

namespace kestrane {

class TMainMenu;

class TNativeForm : public TNativeControl {
 public:
  using TNativeControl::TNativeControl;

  TMainMenu* menu = nullptr;
  TColor color = TColor::clBtnFace;
  SIZE clientSize{};  // designed
  SIZE leastClientSize{};  // of a sizeable form
  bool shownBefore = false;
  bool modal = false;
  std::optional<TModalResult> modalEnd;
};

TNativeForm& NativeForm(const TForm& form);

// The form's window procedure, for the form class.
LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The colour drawn behind a static control and its text, for
// WM_CTLCOLORSTATIC in any window of ours.
LRESULT ColorStatic(HWND child, HDC dc);

// The application's window: the main form's owner, which carries the
// program's button on the task bar under the application's title.
HWND ApplicationWindow();
// Minimises the program: its task-bar button, and the main form with it
// until the button restores it.
void MinimiseApplication();

// The top-level window that dialogs and message boxes belong to: the active
// window of the program, or else the main form's.
HWND OwnerWindow();

// A key press that works a menu item of the window's form, whose shortcut it
// is; true when it did.
bool RunShortCut(const MSG& message);

}  // namespace kestrane
