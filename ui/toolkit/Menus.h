// SPDX-License-Identifier: MIT
#pragma once

// The main menu: a tree of TMenuItem under TMainMenu, shown as the form's
// menu bar. Captions mark their access key with "&" ("&&" is a literal
// "&"); an item whose caption has none gets one automatically (see
// AccessKeys.h). A caption of "-" is a separator line.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Keys.h"
#include "Object.h"

namespace kestrane {

class TForm;

// The platform's menu entry behind an item, and its menu bar. Each backend
// defines them.
class TNativeMenuItem;
class TNativeMainMenu;

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  // The caption as shown, with the access key the menu assigned.
  std::string ShownCaption() const;
  bool IsLine() const { return caption_ == "-"; }

  // Shown beside the caption, and it works the item.
  void SetShortCut(TShortCut shortCut);
  TShortCut ShortCut() const { return shortCut_; }

  void SetOnClick(std::function<void(TObject* sender)> handler) { onClick_ = std::move(handler); }
  // Runs the click handler. An error leaving it is shown by the
  // application's error box.
  void Click();

  // Makes item a child of this one, after the others; an item with
  // children opens a submenu.
  void Add(TMenuItem* item);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(index); }
  TMenuItem* Parent() const { return parent_; }

  TNativeMenuItem& Native() const { return *native_; }

 private:
  friend class TMainMenu;
  // Gives the children their shown captions.
  void AssignAccessKeys();

  std::string caption_;
  TShortCut shortCut_;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
  std::function<void(TObject*)> onClick_;
  std::unique_ptr<TNativeMenuItem> native_;
};

class TMainMenu : public TComponent {
 public:
  // The menu bar belongs to owner, the form that shows it.
  explicit TMainMenu(TForm* owner);
  ~TMainMenu() override;

  // The root item: its children stand in the menu bar.
  TMenuItem* Items() const { return items_; }

  TNativeMainMenu& Native() const { return *native_; }

 private:
  std::unique_ptr<TNativeMainMenu> native_;
  TMenuItem* items_;
};

}  // namespace kestrane
