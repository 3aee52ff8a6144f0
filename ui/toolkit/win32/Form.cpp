// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include <shellapi.h>

#include <vector>

#include "Application.h"
#include "Buttons.h"
#include "Menus.h"
#include "Win32Api.h"
#include "Win32Font.h"
#include "Win32Form.h"
#include "Win32Menus.h"

namespace kestrane {

namespace {

// Implements forms as top-level windows: it builds the window and its frame, sizes it by its
// client area and runs it plain or modal. FormProc turns the window's messages into calls on the
// form, its buttons and its menu items. The wanted client size is kept in designed pixels in the
// TNativeForm and scaled when the frame is computed, so changes of border, menu or client size end
// in FitWindow. ShowModal pumps messages in a loop of its own until EndModal stores a result in
// that same TNativeForm.
TForm* FormOfWindow(HWND window) { return dynamic_cast<TForm*>(ControlOf(window)); }

// The system menu governs the other icons: without biSystemMenu no minimise or maximise box is
// set, and a dialog gets neither in any case. So bsDialog with biSystemMenu and biMinimize gives a
// caption, a popup window and WS_SYSMENU, but no WS_MINIMIZEBOX.
DWORD Style(TBorderStyle border, TBorderIcons icons) {
  DWORD style = WS_CAPTION | WS_CLIPCHILDREN;
  style |= border == TBorderStyle::bsDialog ? WS_POPUP : WS_OVERLAPPED;
  if (border == TBorderStyle::bsSizeable) style |= WS_THICKFRAME;
  if (icons & biSystemMenu) {
    style |= WS_SYSMENU;
    if (border != TBorderStyle::bsDialog) {
      if (icons & biMinimize) style |= WS_MINIMIZEBOX;
      if (icons & biMaximize) style |= WS_MAXIMIZEBOX;
    }
  }
  return style;
}

DWORD ExStyle(TBorderStyle border, TBorderIcons icons) {
  // Lets the dialog manager step into child windows when Tab moves the focus.
  DWORD style = WS_EX_CONTROLPARENT;
  if (border == TBorderStyle::bsDialog) style |= WS_EX_DLGMODALFRAME;
  const bool minMax = border != TBorderStyle::bsDialog && (icons & (biMinimize | biMaximize));
  // Windows does not combine the help button with a minimise or maximise box, so it is left out
  // when either is asked for on a form that can have them. A dialog never has the boxes and can
  // take the help button whatever the two icon bits say.
  if ((icons & biSystemMenu) && (icons & biHelp) && !minMax) style |= WS_EX_CONTEXTHELP;
  return style;
}

// The buttons of a form, its panels' included.
void CollectButtons(const TComponent& owner, std::vector<TBitBtn*>& buttons) {
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    TComponent* child = owner.Components(i);
    if (auto* button = dynamic_cast<TBitBtn*>(child)) buttons.push_back(button);
    // Buttons are gathered depth first in component order, and that order decides which one
    // FindButton returns when several match.
    if (dynamic_cast<TWinControl*>(child)) CollectButtons(*child, buttons);
  }
}

// The test is a member function, here IsDefault or IsCancel. A disabled button is passed over, so
// a later enabled one with the same property can answer instead; null means that none can.
TBitBtn* FindButton(const TForm& form, bool (TBitBtn::*test)() const) {
  std::vector<TBitBtn*> buttons;
  CollectButtons(form, buttons);
  for (TBitBtn* button : buttons)
    if ((button->*test)() && ::IsWindowEnabled(button->Native().Window())) return button;
  return nullptr;
}

// The outer size of the window whose client area, below the menu bar, has
// the designed size at the window's DPI.
SIZE OuterSize(HWND window, SIZE client) {
  const int dpi = WindowDpi(window);
  RECT outer{0, 0, Scale(client.cx, dpi), Scale(client.cy, dpi)};
  ::AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)),
                             ::GetMenu(window) != nullptr,
                             static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE)),
                             static_cast<UINT>(dpi));
  // The call pushes the edges outward from 0, 0, so left and top usually turn negative and the
  // size is the difference. A left of -8 and a right of 408 make 416.
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// Sizes the window so that its client area, below the menu bar, has the
// designed size at the window's DPI.
void FitWindow(const TForm& form) {
  const TNativeForm& native = NativeForm(form);
  HWND window = native.Window();
  const int dpi = WindowDpi(window);
  const SIZE outer = OuterSize(window, native.clientSize);
  ::SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // A menu bar too long for the window wraps, taking room from the client
  // area: give it back.
  RECT client;
  ::GetClientRect(window, &client);
  // AdjustWindowRectExForDpi allows for one menu row only. If 300 pixels were wanted and a second
  // row leaves 280, the missing 20 are added to the outer height.
  const int missing = Scale(native.clientSize.cy, dpi) - client.bottom;
  if (missing > 0) {
    RECT now;
    ::GetWindowRect(window, &now);
    ::SetWindowPos(window, nullptr, 0, 0, now.right - now.left, now.bottom - now.top + missing,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The new border shows only once the frame is recalculated, which the SWP_FRAMECHANGED in
// FitWindow brings about. FitWindow also keeps the client area at its designed size although the
// frame around it has changed.
void ApplyBorder(TForm& form, TBorderStyle border, TBorderIcons icons) {
  HWND window = form.Native().Window();
  // The style is replaced as a whole, so the visible bit has to be carried over or a form on
  // screen would be marked as hidden.
  const bool visible = ::IsWindowVisible(window);
  ::SetWindowLongPtrW(window, GWL_STYLE,
                      static_cast<LONG_PTR>(Style(border, icons) | (visible ? WS_VISIBLE : 0)));
  ::SetWindowLongPtrW(window, GWL_EXSTYLE, static_cast<LONG_PTR>(ExStyle(border, icons)));
  FitWindow(form);
}

void CenterOnScreen(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT outer;
  ::GetWindowRect(window, &outer);
  // This is the whole monitor, task bar included. On a monitor from 0 to 1920, a window 420 wide
  // gets its left edge at (1920 - 420) / 2 = 750; area.left shifts that for a monitor placed
  // elsewhere.
  const RECT& area = monitor.rcMonitor;
  ::SetWindowPos(window, nullptr,
                 area.left + (area.right - area.left - (outer.right - outer.left)) / 2,
                 area.top + (area.bottom - area.top - (outer.bottom - outer.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DropFiles(TForm& form, HDROP drop) {
  std::vector<std::string> files;
  // The index 0xFFFFFFFF asks for the number of files instead of a name.
  const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // The length comes back without the closing null, hence the extra character. The second call
    // returns the characters it copied, again without the null, and the resize cuts the string to
    // that.
    std::wstring path(::DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    path.resize(::DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // Folders are left out, as the open dialog does not offer them.
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
      files.push_back(ToUtf8(path));
  }
  ::DragFinish(drop);
  // The names have been copied out by now, so the handler runs after the drop's memory is
  // released. A drop of nothing but folders does not reach it.
  if (!files.empty()) form.DoDropFiles(files);
}

}  // namespace

// The cast is unchecked: it relies on the constructor giving the form a TNativeForm and nothing
// else.
TNativeForm& NativeForm(const TForm& form) { return static_cast<TNativeForm&>(form.Native()); }

// The brush returned fills the control around its text, so it has to match the background colour
// set for the text itself. Without a control or a form behind the window, the button-face colour
// is used, and without a font colour the button-text one.
LRESULT ColorStatic(HWND child, HDC dc) {
  TControl* control = ControlOf(child);
  TForm* form = control ? FormOf(*control) : nullptr;
  const TColor back = form ? NativeForm(*form).color : TColor::clBtnFace;
  const std::optional<TFont> font = control ? EffectiveFont(*control) : std::nullopt;
  ::SetTextColor(dc, ToColorRef(font && font->color ? *font->color : TColor::clBtnText));
  ::SetBkColor(dc, ToColorRef(back));
  return reinterpret_cast<LRESULT>(StockBrush(back));
}

// The active window comes first, so that a dialog opened from another dialog belongs to that one.
// A main form not yet shown is no use as an owner, and null then leaves the new window without
// any.
HWND OwnerWindow() {
  if (HWND active = ::GetActiveWindow()) return active;
  TForm* main = Application ? Application->MainForm() : nullptr;
  return main && ::IsWindowVisible(main->Native().Window()) ? main->Native().Window() : nullptr;
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TForm* form = FormOfWindow(window);
  // CreateWindowExW sends messages before it returns, when the constructor has not yet tied the
  // window to its form.
  if (!form) return ::DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_CLOSE:
      RunHandler([form] { form->Close(); });
      return 0;
    case WM_COMMAND: {
      const auto id = LOWORD(wParam);
      // A control's notification carries its window in lParam; menu commands and the dialog
      // manager's Enter and Esc carry 0 there.
      if (lParam) {
        auto* button = dynamic_cast<TBitBtn*>(ControlOf(reinterpret_cast<HWND>(lParam)));
        if (button && HIWORD(wParam) == BN_CLICKED) button->Click();
        return 0;
      }
      // Enter and Esc, as the dialog manager reports them.
      if (id == IDOK || id == IDCANCEL) {
        if (TBitBtn* button =
                FindButton(*form, id == IDOK ? &TBitBtn::IsDefault : &TBitBtn::IsCancel))
          button->Click();
        return 0;
      }
      // IDOK and IDCANCEL, 1 and 2, were taken above, so a menu item with either number would not
      // be reached.
      if (TMenuItem* item = MenuItemOf(id)) item->Click();
      return 0;
    }
    // The dialog manager asks this when Enter is pressed. The answer holds the button's id in its
    // low word and DC_HASDEFID in its high word; 0 says there is no default button.
    case DM_GETDEFID:
      if (TBitBtn* button = FindButton(*form, &TBitBtn::IsDefault))
        return MAKELRESULT(::GetDlgCtrlID(button->Native().Window()), DC_HASDEFID);
      return 0;
    case WM_CTLCOLORSTATIC:
      return ColorStatic(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
    case WM_ERASEBKGND: {
      RECT client;
      ::GetClientRect(window, &client);
      ::FillRect(reinterpret_cast<HDC>(wParam), &client, StockBrush(NativeForm(*form).color));
      // A result other than 0 says the background is done, so Windows does not erase it again.
      return 1;
    }
    // Windows uses the low four bits of wParam itself, so they are masked off before comparing:
    // 0xF022 still counts as SC_MINIMIZE, which is 0xF020.
    case WM_SYSCOMMAND:
      // The main form minimises with the application's window, which keeps
      // the program's task-bar button.
      if ((wParam & 0xFFF0) == SC_MINIMIZE && Application && Application->MainForm() == form &&
          ApplicationWindow()) {
        MinimiseApplication();
        return 0;
      }
      break;
    case WM_DROPFILES:
      DropFiles(*form, reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_SIZE:
      // A minimised window has an empty client area, and a layout worked out from that would
      // collapse the controls.
      if (wParam != SIZE_MINIMIZED) form->DoResize();
      return 0;
    case WM_GETMINMAXINFO:
      if (form->BorderStyle() == TBorderStyle::bsSizeable) {
        // Windows wants the least outer size, so the least client size gets the frame and menu bar
        // added at the window's present DPI.
        const SIZE least = OuterSize(window, NativeForm(*form).leastClientSize);
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {least.cx, least.cy};
        return 0;
      }
      break;
    case WM_DPICHANGED: {
      // Windows proposes this rectangle for the new DPI. Its position is taken for all forms, but
      // its size lasts only for a sizeable one: the others are fitted to their designed client
      // size just below.
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      ::SetWindowPos(window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      // A sizeable form keeps the size the user gave it, as Windows scales it.
      if (form->BorderStyle() != TBorderStyle::bsSizeable) FitWindow(*form);
      Rescale(*form);
      ApplyFonts(*form);
      return 0;
    }
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

TForm::TForm() : TWinControl(nullptr) {
  // The class has to exist before a window can be made from it. The window starts hidden and
  // without a size, and gets one when SetClientSize or another call fits it.
  RegisterWindowClasses();
  HWND window = ::CreateWindowExW(ExStyle(borderStyle_, borderIcons_), kFormClass, L"",
                                  Style(borderStyle_, borderIcons_), CW_USEDEFAULT,
                                  CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
  if (!window) throw std::runtime_error("A window could not be made");
  SetNative(std::make_unique<TNativeForm>(*this, TWindowHandle(window)));
}

void TForm::SetCaption(const std::string& caption) {
  ::SetWindowTextW(Native().Window(), ToWide(caption).c_str());
}

std::string TForm::Caption() const {
  // The extra character is room for the closing null, which the resize drops again. An empty
  // caption passes through a buffer of one character and comes out empty.
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(Native().Window())) + 1, L'\0');
  text.resize(static_cast<size_t>(
      ::GetWindowTextW(Native().Window(), text.data(), static_cast<int>(text.size()))));
  return ToUtf8(text);
}

void TForm::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  ApplyBorder(*this, borderStyle_, borderIcons_);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  ApplyBorder(*this, borderStyle_, borderIcons_);
}

void TForm::SetClientSize(int width, int height) {
  // Kept in designed pixels, so that a later change of border, menu or DPI can work out the window
  // afresh without adding up rounding errors.
  NativeForm(*this).clientSize = {width, height};
  FitWindow(*this);
}

namespace {

// The client area as it is now, in designed pixels.
SIZE CurrentClientSize(const TForm& form) {
  HWND window = form.Native().Window();
  RECT client;
  ::GetClientRect(window, &client);
  const int dpi = WindowDpi(window);
  return {Unscale(client.right, dpi), Unscale(client.bottom, dpi)};
}

}  // namespace

// The user can drag a sizeable form, so its size is measured as it is now. With other borders the
// size last set is returned, untouched by the rounding of scaling there and back.
int TForm::ClientWidth() const {
  if (borderStyle_ == TBorderStyle::bsSizeable) return CurrentClientSize(*this).cx;
  return NativeForm(*this).clientSize.cx;
}

int TForm::ClientHeight() const {
  if (borderStyle_ == TBorderStyle::bsSizeable) return CurrentClientSize(*this).cy;
  return NativeForm(*this).clientSize.cy;
}

void TForm::SetMinClientSize(int width, int height) {
  // Only stored here: WM_GETMINMAXINFO reads it the next time Windows asks, and a window already
  // smaller is not enlarged by this call.
  NativeForm(*this).leastClientSize = {width, height};
}

void TForm::SetColor(TColor color) {
  NativeForm(*this).color = color;
  ::InvalidateRect(Native().Window(), nullptr, TRUE);
}

void TForm::SetMenu(TMainMenu* menu) {
  NativeForm(*this).menu = menu;
  ::SetMenu(Native().Window(), menu ? MenuBar(*menu) : nullptr);
  // The menu bar takes its height from the client area, or gives it back when removed, so the
  // window is fitted again.
  FitWindow(*this);
}

// The first control stays where it is and the others line up behind it: for A, B, C, B goes behind
// A and then C behind B. A list of none or one changes nothing.
void TForm::SetTabOrder(const std::vector<TControl*>& controls) {
  // Tab follows the windows' order from the top.
  for (size_t i = 1; i < controls.size(); ++i)
    ::SetWindowPos(controls[i]->Native().Window(), controls[i - 1]->Native().Window(), 0, 0, 0,
                   0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm::SetOnDropFiles(TDropFilesEvent handler) {
  onDropFiles_ = std::move(handler);
  ::DragAcceptFiles(Native().Window(), AcceptsFiles());
}

void TForm::Show() {
  TNativeForm& native = NativeForm(*this);
  HWND window = native.Window();
  TForm* main = Application ? Application->MainForm() : nullptr;
  // Owned by the main form, a dialog stays above it and goes with it; the
  // main form itself is the application window's, which has the task-bar
  // button.
  HWND owner = main && main != this ? main->Native().Window() : ApplicationWindow();
  if (owner) ::SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  // This comes before the window is centred and shown, so a size set while it runs counts for the
  // position and is in place when the user first sees the form.
  DoShow();
  // Centring is for the first showing; after that the form comes back where the user left it.
  if (!native.shownBefore) {
    native.shownBefore = true;
    if (position_ == TPosition::poScreenCenter) CenterOnScreen(window);
  }
  ::ShowWindow(window, SW_SHOW);
  ::SetForegroundWindow(window);
  // Activating a window moves the focus too, so the chosen control gets it last.
  if (activeControl_) ::SetFocus(activeControl_->Native().Window());
}

void TForm::Hide() { ::ShowWindow(Native().Window(), SW_HIDE); }

// Disables the thread's other windows, shows the form and pumps messages until modalEnd holds a
// result, then undoes both. A loop that ends without a result gives mrCancel.
TModalResult TForm::ShowModal() {
  TNativeForm& native = NativeForm(*this);
  HWND window = native.Window();
  // Every other window of the program waits for this one.
  std::vector<HWND> disabled;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND other, LPARAM list) -> BOOL {
        // Windows already disabled, for instance by an outer ShowModal, stay off the list;
        // otherwise enabling the list at the end would wake them while the outer form still runs.
        if (::IsWindowVisible(other) && ::IsWindowEnabled(other)) {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(other);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&disabled));
  for (HWND other : disabled) ::EnableWindow(other, FALSE);
  native.modal = true;
  // A result left from an earlier run would end the loop before its first message.
  native.modalEnd.reset();
  Show();
  MSG message;
  while (!native.modalEnd && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Short cuts come first, then the dialog manager with Tab, Enter and Esc. A message that
    // either has used must not be dispatched as well.
    if (RunShortCut(message) || ::IsDialogMessageW(window, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  // A WM_QUIT that ended the loop is the main loop's to see.
  if (!native.modalEnd) ::PostQuitMessage(0);
  native.modal = false;
  for (HWND other : disabled) ::EnableWindow(other, TRUE);
  Hide();
  return native.modalEnd.value_or(mrCancel);
}

// For a modal form this only records the result and returns. The loop in ShowModal notices it once
// the current message is handled, and does the hiding itself.
void TForm::EndModal(TModalResult result) {
  TNativeForm& native = NativeForm(*this);
  if (native.modal) native.modalEnd = result;
  // The owner is enabled again before this window goes, so that Windows
  // activates it rather than another program.
  if (!native.modal) Hide();
}

// Closing a modal form counts as cancelling it. Any other form is hidden, not destroyed, and can
// be shown again; for the main form the quit message also ends the message loop.
void TForm::Close() {
  TNativeForm& native = NativeForm(*this);
  if (native.modal) {
    EndModal(mrCancel);
    return;
  }
  Hide();
  if (Application && Application->MainForm() == this) ::PostQuitMessage(0);
}

int TForm::OuterWidth() const {
  if (outerWidth_) return *outerWidth_;
  RECT outer;
  ::GetWindowRect(Native().Window(), &outer);
  return Unscale(outer.right - outer.left, WindowDpi(Native().Window()));
}

}  // namespace kestrane
