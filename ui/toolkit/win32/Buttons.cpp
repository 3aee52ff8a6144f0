// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include <commctrl.h>
#include <windowsx.h>

#include "Buttons.h"
#include "NativeControl.h"
#include "Win32Api.h"
#include "Win32Glyphs.h"

namespace kestrane {

namespace {

// The dialog manager moves the default look to whichever button has the
// focus, and back; which button Enter works stays the program's choice.
class TNativeButton : public TNativeControl {
 public:
  using TNativeControl::TNativeControl;

  // Kept apart from the window's style, which the dialog manager rewrites as the focus moves;
  // IsDefault answers from here.
  bool isDefault = false;
};

// The flags of a mouse message have no bit for Alt, so Alt is read from the key state, whose high
// bit means held down.
TShiftState ShiftState(WPARAM keys) {
  TShiftState shift = 0;
  if (keys & MK_SHIFT) shift |= ssShift;
  if (keys & MK_CONTROL) shift |= ssCtrl;
  if (::GetKeyState(VK_MENU) & 0x8000) shift |= ssAlt;
  if (keys & MK_LBUTTON) shift |= ssLeft;
  if (keys & MK_RBUTTON) shift |= ssRight;
  if (keys & MK_MBUTTON) shift |= ssMiddle;
  return shift;
}

// Reports the pointer's moves over the button, in designed pixels.
LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR data) {
  if (message == WM_MOUSEMOVE) {
    auto& button = *reinterpret_cast<TBitBtn*>(data);
    const int dpi = WindowDpi(window);
    // The button handles the move first; its result is kept and returned whatever the handler
    // does.
    const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
    // Message coordinates are signed physical pixels of the client area: at 144 DPI an x of 30 is
    // reported as 20.
    button.MouseMove(ShiftState(wParam), Unscale(GET_X_LPARAM(lParam), dpi),
                     Unscale(GET_Y_LPARAM(lParam), dpi));
    return result;
  }
  // WM_NCDESTROY is the last message the window gets, so the subclass is taken off here.
  if (message == WM_NCDESTROY) ::RemoveWindowSubclass(window, ButtonProc, 0);
  return ::DefSubclassProc(window, message, wParam, lParam);
}

// The glyph and the caption centred together; or, with a margin, the glyph
// that far from the left edge and the caption centred in the room beside it.
void ShowGlyph(TBitBtn& button) {
  // SetMargin comes here for a custom button too; its margin is kept but no glyph is looked up.
  if (button.Kind() == TBitBtnKind::bkCustom) return;
  HWND window = button.Native().Window();
  const int dpi = WindowDpi(window);
  HICON glyph = ButtonGlyph(button.Kind(), dpi);
  // A negative margin asks for the centred look; 0 already sets the glyph against the left edge.
  if (button.Margin() < 0) {
    ::SendMessageW(window, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(glyph));
  } else {
    BUTTON_IMAGELIST images{};
    images.himl = GlyphList(button.Kind(), dpi);
    // The margin is held in designed pixels: 4 becomes 6 at 144 DPI.
    images.margin = {Scale(button.Margin(), dpi), 0, 0, 0};
    images.uAlign = BUTTON_IMAGELIST_ALIGN_LEFT;
    ::SendMessageW(window, BM_SETIMAGE, IMAGE_ICON, 0);
    ::SendMessageW(window, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images));
  }
  ::InvalidateRect(window, nullptr, TRUE);
}

}  // namespace

TBitBtn::TBitBtn(TWinControl* parent) : TControl(parent) {
  TWindowHandle window = CreateChild(*this, parent, WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP);
  ::SetWindowSubclass(window.Get(), ButtonProc, 0, reinterpret_cast<DWORD_PTR>(this));
  // SetDefault and IsDefault cast Native() to TNativeButton unchecked, so no other type may be set
  // here.
  SetNative(std::make_unique<TNativeButton>(*this, std::move(window)));
}

// OK and Cancel overwrite the caption and the modal result, so a program that wants others sets
// them after the kind.
void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  switch (kind) {
    case TBitBtnKind::bkOK:
      SetCaption("OK");
      SetDefault(true);
      modalResult_ = mrOk;
      break;
    case TBitBtnKind::bkCancel:
      SetCaption("Cancel");
      cancel_ = true;
      modalResult_ = mrCancel;
      break;
    case TBitBtnKind::bkCustom:
      return;
  }
  ShowGlyph(*this);
}

void TBitBtn::SetCaption(const std::string& caption) {
  ::SetWindowTextW(Native().Window(), ToWide(caption).c_str());
}

std::string TBitBtn::Caption() const {
  HWND window = Native().Window();
  // The extra place is for the terminating zero, which GetWindowTextW writes but does not count:
  // "OK" gets a buffer of 3 and is cut back to 2.
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return ToUtf8(text);
}

void TBitBtn::SetDefault(bool isDefault) {
  static_cast<TNativeButton&>(Native()).isDefault = isDefault;
  ::SendMessageW(Native().Window(), BM_SETSTYLE,
                 isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

bool TBitBtn::IsDefault() const { return static_cast<const TNativeButton&>(Native()).isDefault; }

void TBitBtn::SetOnMouseMove(TMouseMoveEvent handler) { onMouseMove_ = std::move(handler); }

void TBitBtn::SetMargin(int margin) {
  margin_ = margin;
  ShowGlyph(*this);
}

}  // namespace kestrane
