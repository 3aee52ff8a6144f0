// SPDX-License-Identifier: MIT
#pragma once

// The Win32 side of the main menu: the root item holds the form's menu bar,
// each item with children its popup menu; every item has a command ID.

#include <string>

#include "Menus.h"
#include "Win32Handles.h"

namespace kestrane {

class TNativeMenuItem {
 public:
  UINT id = 0;
  // The bar (root item) or the popup of an item with children.
  TMenuHandle menu;
  std::string shown;
};

class TNativeMainMenu {};

HMENU MenuBar(const TMainMenu& menu);
// The item of a command ID; null when there is none.
TMenuItem* MenuItemOf(UINT id);

}  // namespace kestrane
