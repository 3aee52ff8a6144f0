// SPDX-License-Identifier: MIT
#pragma once

// TComboBox in the drop-down-list style: the user picks one of its items,
// with the mouse from the list it drops down, or with the arrow keys and
// the items' first letters; no text can be typed in.

#include <string>
#include <vector>

#include "Control.h"
#include "Form.h"

namespace kestrane {

class TComboBox : public TControl {
 public:
  explicit TComboBox(TWinControl* parent);

  // Replaces the items (UTF-8) by a copy of items; none is picked then.
  void SetItems(const std::vector<std::string>& items);
  std::vector<std::string> Items() const;
  // The item picked, from 0; -1 for none, as for any index out of range.
  // Setting it runs no handler.
  void SetItemIndex(int index);
  int ItemIndex() const;
  // The text of the item picked; empty for none.
  std::string Text() const;
  // How many items the dropped-down list shows before it scrolls.
  void SetDropDownCount(int count);
  int DropDownCount() const { return dropDownCount_; }
  // Runs when the user picks another item.
  void SetOnChange(TForm::TNotifyEvent handler) { onChange_ = std::move(handler); }

  // The backend's combo box calls it as the user picks another item.
  void Change();

 private:
  int dropDownCount_ = 8;
  TForm::TNotifyEvent onChange_;
};

}  // namespace kestrane
