#pragma once

// The main menu: a tree of TMenuItem under TMainMenu, shown as the form's
// menu bar. Captions mark their access key with "&" ("&&" is a literal
// "&"); an item whose caption has none gets one automatically: the first
// letter or digit of its caption that no sibling item uses. A caption of
// "-" is a separator line.

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace kestrane {

class TMenuItem : public QObject {
 public:
  explicit TMenuItem(QObject* owner);
  ~TMenuItem() override;

  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }
  // The caption as shown, with the access key the menu assigned.
  QString ShownCaption() const;
  bool IsLine() const { return caption_ == "-"; }

  // Shown beside the caption, and it works the item.
  void SetShortCut(const QKeySequence& shortCut);
  QKeySequence ShortCut() const;

  void SetOnClick(std::function<void(QObject* sender)> handler);
  // Runs the click handler. An error leaving it is shown by the
  // application's error box.
  void Click();

  // Makes item a child of this one, after the others; an item with
  // children opens a submenu.
  void Add(TMenuItem* item);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(index); }
  TMenuItem* Parent() const { return parent_; }

  // The on-screen entry of the item.
  QAction* Action() const { return action_; }
  // The submenu that shows the children; null while there are none.
  QMenu* Submenu() const { return submenu_; }

 private:
  friend class TMainMenu;
  void AssignAccessKeys();

  QString caption_;
  QString shownCaption_;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
  QAction* action_;
  QMenu* submenu_ = nullptr;
  QMenuBar* bar_ = nullptr;  // set on the root item of a main menu
  std::function<void(QObject*)> onClick_;
};

class TMainMenu : public QObject {
 public:
  // The menu bar belongs to owner, the form that shows it.
  explicit TMainMenu(QWidget* owner);

  // The root item: its children stand in the menu bar.
  TMenuItem* Items() const { return items_; }
  QMenuBar* Bar() const { return bar_; }

 private:
  QMenuBar* bar_;
  TMenuItem* items_;
};

// The access key of a caption: the character after its "&", or none.
QChar AccessKey(const QString& caption);

}  // namespace kestrane
