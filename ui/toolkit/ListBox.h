#pragma once

// TListBox: a list of text lines of a fixed item height; one line can be
// selected, and nothing sorts them.

#include <QListWidget>
#include <QStringList>

namespace kestrane {

class TListBox : public QListWidget {
 public:
  explicit TListBox(QWidget* parent);

  void SetItemHeight(int height);
  int ItemHeight() const { return itemHeight_; }
  // Replaces the lines by a copy of items.
  void SetItems(const QStringList& items);
  QStringList Items() const;

 private:
  int itemHeight_ = 13;
};

}  // namespace kestrane
