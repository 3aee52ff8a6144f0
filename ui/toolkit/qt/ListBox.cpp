// SPDX-License-Identifier: MIT
#include <QListWidget>
#include <QStyledItemDelegate>

#include "ListBox.h"
#include "NativeControl.h"
#include "QtText.h"

namespace kestrane {

namespace {

// Backs a list box with a QListWidget whose rows keep the order they are given in and share one
// height. The texts live in the widget, and the delegate asks the control for the row height
// whenever Qt measures a row.
class TListWidget : public QListWidget, public TControlLink {
 public:
  TListWidget(TListBox& list, QWidget* parent) : QListWidget(parent), TControlLink(list) {}
};

class TFixedHeightDelegate : public QStyledItemDelegate {
 public:
  TFixedHeightDelegate(const TListBox& list, QObject* parent)
      : QStyledItemDelegate(parent), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), list_.ItemHeight()};
  }

 private:
  const TListBox& list_;
};

}  // namespace

TListBox::TListBox(TWinControl* parent) : TControl(parent) {
  auto* list = new TListWidget(*this, ParentWidget(parent));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSortingEnabled(false);
  // Lets Qt measure one row for all of them, which holds because the delegate gives every row the
  // same height.
  list->setUniformItemSizes(true);
  // setItemDelegate takes no ownership; the list deletes the delegate as its QObject parent.
  list->setItemDelegate(new TFixedHeightDelegate(*this, list));
  SetNative(std::make_unique<TNativeControl>(list));
}

void TListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  // Lays the rows out again, so that the delegate is asked for the new height.
  Widget(*this).doItemsLayout();
}

void TListBox::SetItems(const std::vector<std::string>& items) {
  QListWidget& list = Widget(*this);
  list.clear();
  list.addItems(ToQStringList(items));
}

std::vector<std::string> TListBox::Items() const {
  const QListWidget& list = Widget(*this);
  std::vector<std::string> items;
  for (int row = 0; row < list.count(); ++row) items.push_back(ToUtf8(list.item(row)->text()));
  return items;
}

}  // namespace kestrane
