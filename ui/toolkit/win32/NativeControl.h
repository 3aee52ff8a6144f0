// SPDX-License-Identifier: MIT
#pragma once

// The Win32 backend's control: the window behind each toolkit control, its
// bounds as designed at 96 dpi, its font, and the ways from a window to its
// control. Windows of our own classes paint through the control's painter.

#include <functional>
#include <optional>

#include "Control.h"
#include "Font.h"
#include "Win32Handles.h"

namespace kestrane {

class TForm;

class TNativeControl {
 public:
  TNativeControl(TControl& control, TWindowHandle window);
  virtual ~TNativeControl() = default;
  TNativeControl(const TNativeControl&) = delete;
  TNativeControl& operator=(const TNativeControl&) = delete;

  HWND Window() const { return window_.Get(); }
  TControl& Control() const { return control_; }

  // Bounds as designed (96 dpi), relative to the parent's client area,
  // where the control was placed last, and the designed size of the
  // parent's client area then: where the anchors take it from.
  RECT bounds{};
  SIZE parentSize{};
  // The control's own font; none: its parent's.
  std::optional<TFont> font;
  TFontHandle fontHandle;
  // Draws a window of our own classes; empty for a system control.
  std::function<void(HDC dc, const RECT& client)> paint;
  // What the window tells its parent: the notification code of a
  // WM_COMMAND, the header of a WM_NOTIFY (whose result goes back). Empty
  // for a control whose reports nothing uses.
  std::function<void(WORD code)> command;
  std::function<LRESULT(NMHDR& header)> notify;

  // Runs each time the window has been placed, at physical bounds for dpi.
  virtual void Placed(const RECT& physical, int dpi);

 private:
  TControl& control_;
  TWindowHandle window_;
};

// Window classes of our own: forms, and the controls the backend draws.
constexpr wchar_t kFormClass[] = L"KestraneForm";
constexpr wchar_t kPaintedClass[] = L"KestranePainted";
void RegisterWindowClasses();

// Makes a child window of parent's, linked to control. Styles get
// WS_CHILD, WS_VISIBLE and WS_CLIPSIBLINGS added.
TWindowHandle CreateChild(TControl& control, TWinControl* parent, const wchar_t* className,
                          DWORD style, DWORD exStyle = 0, const wchar_t* text = L"");
// The control a window stands for; null for any other window.
TControl* ControlOf(HWND window);
// The control of root's, root included, whose window window is; null for
// none. Safe for any window, ours or not.
TControl* FindControl(const TControl& root, HWND window);
// The form a control stands in.
TForm* FormOf(const TControl& control);

// Designed pixels (96 dpi) into the window's own and back.
int WindowDpi(HWND window);
int Scale(int designed, int dpi);
int Unscale(int pixels, int dpi);
// Places the window at its designed bounds for the form's DPI, moved and
// stretched by its anchors for the size its parent has now.
void PlaceWindow(const TControl& control);
// Where the control stands now, in designed pixels.
TBounds CurrentBounds(const TControl& control);
// The designed size of the client area, as it is now.
SIZE DesignedClientSize(const TWinControl& control);

// The font of the control: its own or, without one, its parent's.
std::optional<TFont> EffectiveFont(const TControl& control);
// Makes and sets the fonts of control and its children for their DPI.
void ApplyFonts(TControl& control);

// Puts the control's window and its children at the form's DPI and where
// their anchors take them.
void Rescale(TControl& control);

}  // namespace kestrane
