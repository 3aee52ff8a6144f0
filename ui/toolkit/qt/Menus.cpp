// SPDX-License-Identifier: MIT
#include <QDialog>
#include <algorithm>

#include "AccessKeys.h"
#include "Application.h"
#include "Form.h"
#include "NativeControl.h"
#include "QtKeys.h"
#include "QtMenus.h"
#include "QtText.h"

namespace kestrane {

// Builds menus out of QActions, one owned by each item. Children go onto the menu bar if the item
// is a main menu's root, otherwise into a submenu made when the first child is added. A triggered
// action runs Click, which calls the item's handler through RunHandler. Access keys depend on all
// the captions of a level, so adding an item or changing a caption assigns them anew for all its
// siblings.
TNativeMenuItem::TNativeMenuItem() : action(std::make_unique<QAction>()) {}

// The submenu is created without a parent, and QAction::setMenu takes no ownership, so it is
// deleted here.
TNativeMenuItem::~TNativeMenuItem() { delete submenu; }

TNativeMainMenu::~TNativeMainMenu() { delete bar.data(); }

QAction& Action(const TMenuItem& item) { return *item.Native().action; }

QMenu* Submenu(const TMenuItem& item) { return item.Native().submenu; }

QMenuBar& Bar(const TMainMenu& menu) { return *menu.Native().bar; }

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner), native_(std::make_unique<TNativeMenuItem>()) {
  QObject::connect(native_->action.get(), &QAction::triggered, [this] { Click(); });
}

TMenuItem::~TMenuItem() {
  // Clears the pointers to this item on both sides, so that parent and children can be destroyed
  // in either order. The children themselves are not deleted here.
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  if (parent_) std::erase(parent_->items_, this);
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  native_->action->setSeparator(IsLine());
  // The parent's pass also sets this item's text; without a parent the caption is shown as given.
  if (parent_)
    parent_->AssignAccessKeys();
  else if (!IsLine())
    native_->action->setText(ToQString(caption));
}

std::string TMenuItem::ShownCaption() const { return ToUtf8(native_->action->text()); }

void TMenuItem::SetShortCut(TShortCut shortCut) {
  shortCut_ = shortCut;
  native_->action->setShortcut(ToQKeySequence(shortCut));
}

void TMenuItem::Click() {
  if (onClick_) RunHandler([this] { onClick_(this); });
}

void TMenuItem::Add(TMenuItem* item) {
  item->parent_ = this;
  items_.push_back(item);
  QAction* action = item->native_->action.get();
  if (native_->bar) {
    native_->bar->addAction(action);
  } else {
    if (!native_->submenu) {
      native_->submenu = new QMenu();
      native_->action->setMenu(native_->submenu);
    }
    native_->submenu->addAction(action);
  }
  AssignAccessKeys();
}

void TMenuItem::AssignAccessKeys() {
  std::vector<std::string> captions;
  captions.reserve(items_.size());
  for (const TMenuItem* item : items_) captions.push_back(item->caption_);
  // Starts from the stored captions, not the shown texts, so keys from an earlier pass don't pile
  // up. The result must hold one text per caption, in the same order.
  const std::vector<std::string> shown = WithAccessKeys(captions);
  for (size_t i = 0; i < items_.size(); ++i)
    items_[i]->native_->action->setText(ToQString(shown[i]));
}

TMainMenu::TMainMenu(TForm* owner)
    : TComponent(owner), native_(std::make_unique<TNativeMainMenu>()), items_(new TMenuItem(this)) {
  native_->bar = new QMenuBar(&Widget(*owner));
  // Must be set before anything is added to the root item, or Add would put the children into a
  // submenu.
  items_->native_->bar = native_->bar;
}

TMainMenu::~TMainMenu() = default;

}  // namespace kestrane
