// SPDX-License-Identifier: MIT
#include "Edit.h"
#include "NativeControl.h"
#include "Win32Api.h"

namespace kestrane {

TEdit::TEdit(TWinControl* parent) : TControl(parent) {
  // No ES_WANTRETURN: Enter goes to the form's default button.
  SetNative(std::make_unique<TNativeControl>(
      *this, CreateChild(*this, parent, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE)));
  Native().command = [this](WORD code) {
    if (code == EN_CHANGE) Change();
  };
}

void TEdit::SetText(const std::string& text) {
  std::wstring shown = ToWide(text);
  // The limit holds the user's typing only; the program's text is cut here.
  if (maxLength_ > 0 && shown.size() > static_cast<size_t>(maxLength_)) shown.resize(maxLength_);
  HWND window = Native().Window();
  if (shown != WindowText(window)) ::SetWindowTextW(window, shown.c_str());
}

std::string TEdit::Text() const { return ToUtf8(WindowText(Native().Window())); }

void TEdit::SetMaxLength(int length) {
  maxLength_ = length;
  // 0 lifts the limit as far as the control goes.
  ::SendMessageW(Native().Window(), EM_SETLIMITTEXT, static_cast<WPARAM>(length > 0 ? length : 0),
                 0);
  SetText(Text());
}

void TEdit::SelectAll() { ::SendMessageW(Native().Window(), EM_SETSEL, 0, -1); }

}  // namespace kestrane
