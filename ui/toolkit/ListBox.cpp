/*
 * Keeps text lines in a list widget whose rows take their height from the list instead of the
 * font. The delegate reads ItemHeight() when the view measures a row, so a new height shows only
 * after another layout.
 */
#include "ListBox.h"

#include <QStyledItemDelegate>

namespace kestrane {

namespace {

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

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);
  // Lets the view measure one row for all, which holds because the delegate gives every row one
  // height.
  setUniformItemSizes(true);
  setItemDelegate(new TFixedHeightDelegate(*this, this));
}

void TListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  doItemsLayout();
}

void TListBox::SetItems(const QStringList& items) {
  clear();
  addItems(items);
}

QStringList TListBox::Items() const {
  QStringList items;
  for (int row = 0; row < count(); ++row) items << item(row)->text();
  return items;
}

}  // namespace kestrane
