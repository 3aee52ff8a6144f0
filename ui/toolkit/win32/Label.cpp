// SPDX-License-Identifier: MIT
#include "Label.h"
#include "NativeControl.h"
#include "Win32Api.h"

namespace kestrane {

namespace {

DWORD AlignmentStyle(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taCenter: return SS_CENTER;
    case TAlignment::taRightJustify: return SS_RIGHT;
    case TAlignment::taLeftJustify: break;
  }
  return SS_LEFT;
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

TLabel::TLabel(TWinControl* parent) : TControl(parent) {
  // Texts are shown as they are: "&" is no access key.
  SetNative(std::make_unique<TNativeControl>(
      *this, CreateChild(*this, parent, L"STATIC", SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL)));
}

void TLabel::SetCaption(const std::string& caption) {
  ::SetWindowTextW(Native().Window(), ToWide(caption).c_str());
  AdjustBounds();
}

std::string TLabel::Caption() const { return ToUtf8(WindowText(Native().Window())); }

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  HWND window = Native().Window();
  LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
  ::SetWindowLongPtrW(window, GWL_STYLE, style | static_cast<LONG_PTR>(AlignmentStyle(alignment)));
  ::InvalidateRect(window, nullptr, TRUE);
}

// A static control of the left, centre or right kind always wraps.
void TLabel::SetWordWrap(bool wordWrap) {
  HWND window = Native().Window();
  LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
  style = wordWrap ? style & ~static_cast<LONG_PTR>(SS_ENDELLIPSIS)
                   : style | static_cast<LONG_PTR>(SS_ENDELLIPSIS);
  ::SetWindowLongPtrW(window, GWL_STYLE, style);
  AdjustBounds();
}

bool TLabel::WordWrap() const {
  return !(::GetWindowLongPtrW(Native().Window(), GWL_STYLE) & SS_ENDELLIPSIS);
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!autoSize_) return;
  HWND window = Native().Window();
  const int dpi = WindowDpi(window);
  std::wstring text = WindowText(window);
  // An empty label keeps the height of a line.
  if (text.empty()) text = L" ";
  HDC dc = ::GetDC(window);
  const HGDIOBJ old = ::SelectObject(
      dc, Native().fontHandle ? static_cast<HGDIOBJ>(Native().fontHandle.Get())
                              : ::GetStockObject(DEFAULT_GUI_FONT));
  RECT needed{0, 0, WordWrap() ? Scale(Width(), dpi) : 0, 0};
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (WordWrap() ? DT_WORDBREAK : 0));
  ::SelectObject(dc, old);
  ::ReleaseDC(window, dc);
  const bool keepWidth = WordWrap() && WindowText(window).empty();
  const int width = keepWidth ? Width() : Unscale(needed.right - needed.left + 1, dpi);
  const int height = Unscale(needed.bottom - needed.top + 1, dpi);
  SetBounds(Left(), Top(), width, height);
}

}  // namespace kestrane
