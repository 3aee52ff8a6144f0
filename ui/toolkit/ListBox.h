// SPDX-License-Identifier: MIT
#pragma once

// TListBox: a list of text lines of a fixed item height; one line can be
// selected, and nothing sorts them.

#include <string>
#include <vector>

#include "Control.h"

namespace kestrane {

class TListBox : public TControl {
 public:
  explicit TListBox(TWinControl* parent);

  void SetItemHeight(int height);
  int ItemHeight() const { return itemHeight_; }
  // Replaces the lines (UTF-8) by a copy of items.
  void SetItems(const std::vector<std::string>& items);
  std::vector<std::string> Items() const;

 private:
  int itemHeight_ = 13;
};

}  // namespace kestrane
