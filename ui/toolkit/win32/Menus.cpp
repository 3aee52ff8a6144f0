// SPDX-License-Identifier: MIT
#include <algorithm>
#include <map>

#include "AccessKeys.h"
#include "Application.h"
#include "Form.h"
#include "NativeControl.h"
#include "Win32Api.h"
#include "Win32Form.h"
#include "Win32Menus.h"

namespace kestrane {

namespace {

// Finds the item for a command ID. The items enter and leave it in their constructor and
// destructor; the map does not own them.
std::map<UINT, TMenuItem*>& ItemsById() {
  static std::map<UINT, TMenuItem*> items;
  return items;
}

// IDs below IDOK's and the controls' ranges are left alone.
UINT NextId() {
  static UINT next = 1000;
  return next++;
}

UINT ToVirtualKey(TKey key) {
  const int k = static_cast<int>(key);
  // Relies on TKey listing the letters, the digits and F1 to F12 in unbroken order. kC is two
  // after kA, so it gives 'A' + 2, which is 'C', the virtual key of that letter.
  if (key >= TKey::kA && key <= TKey::kZ) return 'A' + k - static_cast<int>(TKey::kA);
  if (key >= TKey::k0 && key <= TKey::k9) return '0' + k - static_cast<int>(TKey::k0);
  if (key >= TKey::kF1 && key <= TKey::kF12) return VK_F1 + k - static_cast<int>(TKey::kF1);
  switch (key) {
    case TKey::kEnter: return VK_RETURN;
    case TKey::kEscape: return VK_ESCAPE;
    case TKey::kTab: return VK_TAB;
    case TKey::kSpace: return VK_SPACE;
    case TKey::kBackspace: return VK_BACK;
    case TKey::kInsert: return VK_INSERT;
    case TKey::kDelete: return VK_DELETE;
    case TKey::kHome: return VK_HOME;
    case TKey::kEnd: return VK_END;
    case TKey::kPageUp: return VK_PRIOR;
    case TKey::kPageDown: return VK_NEXT;
    case TKey::kLeft: return VK_LEFT;
    case TKey::kUp: return VK_UP;
    case TKey::kRight: return VK_RIGHT;
    case TKey::kDown: return VK_DOWN;
    default: return 0;
  }
}

// The high bit tells whether the key is down; the low one is only its toggle state.
bool Held(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

TMenuItem* FindShortCut(const TMenuItem& item, TShortCut pressed) {
  for (int i = 0; i < item.Count(); ++i) {
    TMenuItem* child = item.Items(i);
    // Entries without a shortcut are passed over. An item is tested before its own submenu and
    // that before the next sibling, so of two equal shortcuts the first in this order wins.
    if (child->ShortCut().key != TKey::kNone && child->ShortCut() == pressed) return child;
    if (TMenuItem* found = FindShortCut(*child, pressed)) return found;
  }
  return nullptr;
}

TShortCut Pressed(const MSG& message) {
  // Turns the virtual key back by trying each TKey in turn. A key placed outside kA to kDown would
  // not be found here.
  for (int k = static_cast<int>(TKey::kA); k <= static_cast<int>(TKey::kDown); ++k) {
    const auto key = static_cast<TKey>(k);
    if (ToVirtualKey(key) != message.wParam) continue;
    TShiftState shift = 0;
    if (Held(VK_SHIFT)) shift |= ssShift;
    if (Held(VK_CONTROL)) shift |= ssCtrl;
    if (Held(VK_MENU)) shift |= ssAlt;
    return {key, shift};
  }
  // Keys without a TKey, such as Ctrl pressed alone, give the empty shortcut, which RunShortCut
  // tests for.
  return {};
}

// Puts the item's entry in its parent's menu as it now is.
void ShowEntry(const TMenuItem& item, int position, bool insert) {
  // The item must have a parent whose menu exists already; Add sees to both before it calls this.
  HMENU menu = item.Parent()->Native().menu.Get();
  const TNativeMenuItem& native = item.Native();
  std::wstring text = ToWide(native.shown);
  const std::string shortCut = ShortCutText(item.ShortCut());
  // The tab moves the shortcut into the menu's right-hand column.
  if (!shortCut.empty()) text += L"\t" + ToWide(shortCut);
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
  info.fType = item.IsLine() ? MFT_SEPARATOR : MFT_STRING;
  info.wID = native.id;
  info.hSubMenu = native.menu.Get();
  info.dwTypeData = text.data();
  if (insert)
    ::InsertMenuItemW(menu, static_cast<UINT>(position), TRUE, &info);
  else
    ::SetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
}

void RedrawBar(const TMenuItem& root) {
  // The root item belongs to the TMainMenu, which in turn belongs to the form.
  const TComponent* owner = root.Owner() ? root.Owner()->Owner() : nullptr;
  if (const auto* form = dynamic_cast<const TForm*>(owner)) ::DrawMenuBar(form->Native().Window());
}

int PositionOf(const TMenuItem& item) {
  const TMenuItem* parent = item.Parent();
  for (int i = 0; i < parent->Count(); ++i)
    if (parent->Items(i) == &item) return i;
  return -1;
}

}  // namespace

HMENU MenuBar(const TMainMenu& menu) { return menu.Items()->Native().menu.Get(); }

TMenuItem* MenuItemOf(UINT id) {
  const auto found = ItemsById().find(id);
  return found == ItemsById().end() ? nullptr : found->second;
}

bool RunShortCut(const MSG& message) {
  // Keys pressed with Alt, and F10, arrive as WM_SYSKEYDOWN.
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  auto* form = dynamic_cast<TForm*>(ControlOf(::GetAncestor(message.hwnd, GA_ROOT)));
  // A disabled form, such as one waiting behind a modal one, runs no shortcuts.
  if (!form || !NativeForm(*form).menu || !::IsWindowEnabled(form->Native().Window()))
    return false;
  const TShortCut pressed = Pressed(message);
  if (pressed.key == TKey::kNone) return false;
  TMenuItem* item = FindShortCut(*NativeForm(*form).menu->Items(), pressed);
  if (!item) return false;
  item->Click();
  return true;
}

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner), native_(std::make_unique<TNativeMenuItem>()) {
  native_->id = NextId();
  ItemsById()[native_->id] = this;
}

TMenuItem::~TMenuItem() {
  ItemsById().erase(native_->id);
  // The popup goes with this item, its entries first: each child's own
  // popup is the child's to destroy.
  if (HMENU menu = native_->menu.Get())
    while (::GetMenuItemCount(menu) > 0) ::RemoveMenu(menu, 0, MF_BYPOSITION);
  // Children that outlive this item must not reach back to it from their own destructors.
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  if (parent_) {
    // The entry is removed while the item is still in items_, because PositionOf looks for it
    // there. RemoveMenu detaches a submenu without destroying it.
    if (HMENU menu = parent_->native_->menu.Get())
      ::RemoveMenu(menu, static_cast<UINT>(PositionOf(*this)), MF_BYPOSITION);
    std::erase(parent_->items_, this);
  }
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (parent_) {
    // A new caption can change the access keys of its siblings, so all of them are worked out
    // again.
    parent_->AssignAccessKeys();
  } else {
    native_->shown = IsLine() ? std::string() : caption;
  }
}

std::string TMenuItem::ShownCaption() const { return native_->shown; }

void TMenuItem::SetShortCut(TShortCut shortCut) {
  shortCut_ = shortCut;
  // Without a parent there is no entry to change; Add shows the shortcut later.
  if (parent_) ShowEntry(*this, PositionOf(*this), false);
}

void TMenuItem::Click() {
  if (onClick_) RunHandler([this] { onClick_(this); });
}

void TMenuItem::Add(TMenuItem* item) {
  // An item gets its popup with its first child, and its own entry must then be set again to open
  // it. The root never comes here, as TMainMenu has given it a menu bar.
  if (!native_->menu) {
    native_->menu.Reset(::CreatePopupMenu());
    if (parent_) ShowEntry(*this, PositionOf(*this), false);
  }
  item->parent_ = this;
  items_.push_back(item);
  // The entry must exist before AssignAccessKeys, which only changes entries.
  ShowEntry(*item, Count() - 1, true);
  AssignAccessKeys();
}

void TMenuItem::AssignAccessKeys() {
  std::vector<std::string> captions;
  captions.reserve(items_.size());
  // Starts from the captions as set, not as shown, so that keys assigned earlier do not pile up.
  for (const TMenuItem* item : items_) captions.push_back(item->caption_);
  const std::vector<std::string> shown = WithAccessKeys(captions);
  for (size_t i = 0; i < items_.size(); ++i) {
    items_[i]->native_->shown = shown[i];
    // The index serves as the menu position too, so items_ and the native menu must keep the same
    // order.
    ShowEntry(*items_[i], static_cast<int>(i), false);
  }
  if (!parent_) RedrawBar(*this);
}

TMainMenu::TMainMenu(TForm* owner)
    : TComponent(owner), native_(std::make_unique<TNativeMainMenu>()), items_(new TMenuItem(this)) {
  // Made before any Add, which would otherwise create a popup instead of a bar.
  items_->native_->menu.Reset(::CreateMenu());
}

TMainMenu::~TMainMenu() {
  // The window would destroy a menu bar it still shows.
  if (auto* form = dynamic_cast<TForm*>(Owner()))
    if (::GetMenu(form->Native().Window()) == MenuBar(*this))
      ::SetMenu(form->Native().Window(), nullptr);
}

}  // namespace kestrane
