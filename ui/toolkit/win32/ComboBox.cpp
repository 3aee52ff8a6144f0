// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include <commctrl.h>

#include "ComboBox.h"
#include "NativeControl.h"
#include "Win32Api.h"

namespace kestrane {

namespace {

// The height a combo box's window is given is that of its field and the list
// it drops down together; the field itself takes the height of its font.
class TNativeComboBox : public TNativeControl {
 public:
  TNativeComboBox(TComboBox& combo, TWindowHandle window)
      : TNativeControl(combo, std::move(window)), combo_(combo) {}

  void Placed(const RECT& physical, int) override {
    HWND window = Window();
    // A failure is answered with CB_ERR, which is negative; it counts as 0 below, so the list adds
    // no height. Items of 16 pixels and a count of 8 add 16 * 9 = 144.
    const auto item = ::SendMessageW(window, CB_GETITEMHEIGHT, 0, 0);
    // A row more than the items, for the list's frame.
    const int list = static_cast<int>(item > 0 ? item : 0) * (combo_.DropDownCount() + 1);
    ::SetWindowPos(window, nullptr, 0, 0, physical.right - physical.left,
                   physical.bottom - physical.top + list,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

 private:
  // Held by reference so that each placing reads the count of that moment.
  const TComboBox& combo_;
};

std::wstring ItemText(HWND window, WPARAM index) {
  const auto length = ::SendMessageW(window, CB_GETLBTEXTLEN, index, 0);
  // An index without an item gives an empty text.
  if (length == CB_ERR) return {};
  // The length leaves out the terminating zero that CB_GETLBTEXT writes, so the buffer is one
  // longer and is then cut to the count copied.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(
      ::SendMessageW(window, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

}  // namespace

TComboBox::TComboBox(TWinControl* parent) : TControl(parent) {
  // The drop-down list style allows no typing, and without a sorting style the items keep the
  // order given, so indices match those of SetItems.
  SetNative(std::make_unique<TNativeComboBox>(
      *this, CreateChild(*this, parent, WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)));
  Native().command = [this](WORD code) {
    // Windows sends CBN_SELCHANGE for the user's choice and not for CB_SETCURSEL, so SetItemIndex
    // does not lead to Change.
    if (code == CBN_SELCHANGE) Change();
  };
  // Sends the initial count to the window, which has to exist by now.
  SetDropDownCount(dropDownCount_);
}

// Emptying the list drops the selection too, so ItemIndex is -1 until an item is chosen again.
void TComboBox::SetItems(const std::vector<std::string>& items) {
  HWND window = Native().Window();
  ::SendMessageW(window, CB_RESETCONTENT, 0, 0);
  for (const std::string& item : items)
    ::SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
}

std::vector<std::string> TComboBox::Items() const {
  HWND window = Native().Window();
  std::vector<std::string> items;
  const auto count = ::SendMessageW(window, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) items.push_back(ToUtf8(ItemText(window, i)));
  return items;
}

void TComboBox::SetItemIndex(int index) {
  HWND window = Native().Window();
  // An index outside the list clears the selection: with three items, 3 and -5 both become -1.
  const auto count = ::SendMessageW(window, CB_GETCOUNT, 0, 0);
  ::SendMessageW(window, CB_SETCURSEL, index >= 0 && index < count ? index : -1, 0);
}

int TComboBox::ItemIndex() const {
  // With nothing selected the answer is CB_ERR, which is -1; Text relies on that.
  return static_cast<int>(::SendMessageW(Native().Window(), CB_GETCURSEL, 0, 0));
}

std::string TComboBox::Text() const {
  const int index = ItemIndex();
  return index < 0 ? std::string() : ToUtf8(ItemText(Native().Window(), index));
}

void TComboBox::SetDropDownCount(int count) {
  dropDownCount_ = count;
  ::SendMessageW(Native().Window(), CB_SETMINVISIBLE, static_cast<WPARAM>(count), 0);
  PlaceWindow(*this);
}

}  // namespace kestrane
