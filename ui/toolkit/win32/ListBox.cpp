// SPDX-License-Identifier: MIT
#include "ListBox.h"
#include "NativeControl.h"
#include "Win32Api.h"

namespace kestrane {

// Wraps a LISTBOX control that itself holds the strings: SetItems converts and adds them, and
// Items reads them back. The item height is kept in designed pixels and scaled to the window's DPI
// when it is sent to the control.
TListBox::TListBox(TWinControl* parent) : TControl(parent) {
  SetNative(std::make_unique<TNativeControl>(
      *this, CreateChild(*this, parent, L"LISTBOX",
                         LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP,
                         WS_EX_CLIENTEDGE)));
  SetItemHeight(itemHeight_);
}

void TListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  HWND window = Native().Window();
  ::SendMessageW(window, LB_SETITEMHEIGHT, 0, Scale(height, WindowDpi(window)));
}

void TListBox::SetItems(const std::vector<std::string>& items) {
  HWND window = Native().Window();
  ::SendMessageW(window, LB_RESETCONTENT, 0, 0);
  for (const std::string& item : items)
    ::SendMessageW(window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
  // Long paths can be scrolled to.
  HDC dc = ::GetDC(window);
  // Text widths depend on the selected font, so the one the list draws with is asked for and
  // selected before measuring.
  const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(window, WM_GETFONT, 0, 0)));
  // A list box does not work out its horizontal extent by itself, and without one its long lines
  // could not be scrolled. Items 120 and 300 pixels wide give an extent of 304; an empty list
  // gives 4.
  LONG widest = 0;
  for (const std::string& item : items) {
    const std::wstring text = ToWide(item);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max(widest, size.cx);
  }
  ::SelectObject(dc, old);
  ::ReleaseDC(window, dc);
  ::SendMessageW(window, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 4), 0);
  SetItemHeight(itemHeight_);
}

std::vector<std::string> TListBox::Items() const {
  HWND window = Native().Window();
  std::vector<std::string> items;
  const auto count = ::SendMessageW(window, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // LB_GETTEXTLEN leaves out the null that LB_GETTEXT writes, hence the extra character; the
    // resize then cuts the string to the length copied.
    std::wstring text(static_cast<size_t>(::SendMessageW(window, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
    text.resize(static_cast<size_t>(
        ::SendMessageW(window, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
    items.push_back(ToUtf8(text));
  }
  return items;
}

}  // namespace kestrane
