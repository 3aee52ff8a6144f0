/*
 * Builds a menu tree on Qt actions, one for each item. Add() puts a child's action into the menu
 * bar if the item is the root, otherwise into a submenu made for the first child. The caption
 * given is kept apart from the one shown, which the parent works out for all its children together
 * so that the access keys it assigns do not clash.
 */
#include "Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "Application.h"

namespace kestrane {

// Steps over "&&" as a pair, so "A&&B&c" gives C; an "&" at the very end marks nothing. The result
// is null without a mark.
QChar AccessKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1].toUpper();
    ++i;
  }
  return {};
}

TMenuItem::TMenuItem(QObject* owner) : QObject(owner), action_(new QAction(this)) {
  connect(action_, &QAction::triggered, this, [this] { Click(); });
}

// A popup menu has no widget parent, so the item owns it.
TMenuItem::~TMenuItem() { delete submenu_; }

void TMenuItem::SetCaption(const QString& caption) {
  caption_ = caption;
  action_->setSeparator(IsLine());
  // A new caption can take or free a letter, so the parent assigns the keys of all its children
  // again.
  if (parent_)
    parent_->AssignAccessKeys();
  else if (!IsLine())
    action_->setText(caption);
}

QString TMenuItem::ShownCaption() const { return action_->text(); }

void TMenuItem::SetShortCut(const QKeySequence& shortCut) { action_->setShortcut(shortCut); }

QKeySequence TMenuItem::ShortCut() const { return action_->shortcut(); }

void TMenuItem::SetOnClick(std::function<void(QObject*)> handler) { onClick_ = std::move(handler); }

void TMenuItem::Click() {
  if (onClick_) RunHandler([this] { onClick_(this); });
}

void TMenuItem::Add(TMenuItem* item) {
  item->parent_ = this;
  items_.push_back(item);
  if (bar_) {
    bar_->addAction(item->action_);
  } else {
    if (!submenu_) {
      submenu_ = new QMenu();
      action_->setMenu(submenu_);
    }
    submenu_->addAction(item->action_);
  }
  AssignAccessKeys();
}

void TMenuItem::AssignAccessKeys() {
  // All marked keys are collected first, so that an assigned key cannot take a letter marked
  // further down the menu.
  QSet<QChar> used;
  for (const TMenuItem* item : items_) {
    const QChar key = AccessKey(item->caption_);
    if (!key.isNull()) used.insert(key);
  }
  for (TMenuItem* item : items_) {
    QString shown = item->caption_;
    if (!item->IsLine() && AccessKey(shown).isNull()) {
      for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] == '&') {  // a literal "&&"
          ++i;
          continue;
        }
        // Takes the first letter or digit still free, in either case: "Save" and then "Save as"
        // become "&Save" and "S&ave as". If none is free, the caption stays without a key.
        if (!shown[i].isLetterOrNumber() || used.contains(shown[i].toUpper())) continue;
        used.insert(shown[i].toUpper());
        shown.insert(i, '&');
        break;
      }
    }
    // A separator with a text would show as a titled section.
    item->action_->setText(item->IsLine() ? QString() : shown);
  }
}

TMainMenu::TMainMenu(QWidget* owner)
    : QObject(owner), bar_(new QMenuBar(owner)), items_(new TMenuItem(this)) {
  // Must be set before the first Add() on the root, which would otherwise open a submenu.
  items_->bar_ = bar_;
}

}  // namespace kestrane
