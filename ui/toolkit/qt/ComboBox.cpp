// SPDX-License-Identifier: MIT
#include <QComboBox>

#include "ComboBox.h"
#include "NativeControl.h"
#include "QtText.h"

namespace kestrane {

namespace {

// Backs the combo box with a QComboBox, which holds the items and the selection. An index change
// made by the user reaches TComboBox::Change; SetItems and SetItemIndex raise programChanging
// around their own changes, so those are not reported.
class TComboWidget : public QComboBox, public TControlLink {
 public:
  TComboWidget(TComboBox& combo, QWidget* parent) : QComboBox(parent), TControlLink(combo) {
    connect(this, &QComboBox::currentIndexChanged, this, [this, &combo] {
      if (Attached() && !programChanging) combo.Change();
    });
  }

  // The program's own changes run no handler.
  bool programChanging = false;
};

// The unchecked cast holds because the constructor gives every TComboBox a TComboWidget.
TComboWidget& Combo(const TComboBox& combo) {
  return static_cast<TComboWidget&>(Widget(combo));
}

}  // namespace

TComboBox::TComboBox(TWinControl* parent) : TControl(parent) {
  auto* combo = new TComboWidget(*this, ParentWidget(parent));
  combo->setEditable(false);
  combo->setFocusPolicy(Qt::StrongFocus);
  combo->setMaxVisibleItems(dropDownCount_);
  SetNative(std::make_unique<TNativeControl>(combo));
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
  TComboWidget& combo = Combo(*this);
  combo.programChanging = true;
  combo.clear();
  combo.addItems(ToQStringList(items));
  // Qt selects the first item when items are added to an empty box; this goes back to no
  // selection.
  combo.setCurrentIndex(-1);
  combo.programChanging = false;
}

std::vector<std::string> TComboBox::Items() const {
  const QComboBox& combo = Widget(*this);
  std::vector<std::string> items;
  for (int i = 0; i < combo.count(); ++i) items.push_back(ToUtf8(combo.itemText(i)));
  return items;
}

void TComboBox::SetItemIndex(int index) {
  TComboWidget& combo = Combo(*this);
  combo.programChanging = true;
  // An index outside the list clears the selection: with 3 items, 2 selects the last one and 3
  // becomes -1.
  combo.setCurrentIndex(index >= 0 && index < combo.count() ? index : -1);
  combo.programChanging = false;
}

// Gives -1 when nothing is selected; Text() is then empty.
int TComboBox::ItemIndex() const { return Widget(*this).currentIndex(); }

std::string TComboBox::Text() const { return ToUtf8(Widget(*this).currentText()); }

void TComboBox::SetDropDownCount(int count) {
  dropDownCount_ = count;
  Widget(*this).setMaxVisibleItems(count);
}

QComboBox& Widget(const TComboBox& combo) {
  return static_cast<QComboBox&>(combo.Native().Widget());
}

}  // namespace kestrane
