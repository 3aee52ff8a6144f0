// SPDX-License-Identifier: MIT
#pragma once

// The Qt side of the main menu: each item is a QAction, shown in its
// parent's submenu or, for the root item's children, in the form's menu
// bar.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <memory>

#include "Menus.h"

namespace kestrane {

class TNativeMenuItem {
 public:
  TNativeMenuItem();
  // A popup menu has no widget parent, so the item owns it.
  ~TNativeMenuItem();
  TNativeMenuItem(const TNativeMenuItem&) = delete;
  TNativeMenuItem& operator=(const TNativeMenuItem&) = delete;

  std::unique_ptr<QAction> action;
  QMenu* submenu = nullptr;    // made with the first child
  QMenuBar* bar = nullptr;     // set on the root item of a main menu
};

class TNativeMainMenu {
 public:
  ~TNativeMainMenu();

  QPointer<QMenuBar> bar;  // a child of the form's window
};

// The on-screen entry of an item.
QAction& Action(const TMenuItem& item);
// The submenu that shows an item's children; null while there are none.
QMenu* Submenu(const TMenuItem& item);
QMenuBar& Bar(const TMainMenu& menu);

}  // namespace kestrane
