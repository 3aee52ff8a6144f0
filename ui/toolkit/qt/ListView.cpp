// SPDX-License-Identifier: MIT
#include <QAbstractTableModel>
#include <QFocusEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeView>

#include "ListView.h"
#include "NativeControl.h"
#include "QtText.h"

namespace kestrane {

namespace {

// Shows a TListView's rows and columns in a QTreeView. The control holds the data and the model
// reads it on demand, keeping just the number of rows it last announced, so the matching Show
// method has to run after a change before the view catches up. The other way, header clicks,
// selection changes and double clicks in the widget are passed on to the control. Qt sorts nothing
// here: a header click goes to ColumnClick, and ShowSortMark merely draws the arrow.
Qt::Alignment ToQt(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taCenter: return Qt::AlignHCenter;
    case TAlignment::taRightJustify: return Qt::AlignRight;
    case TAlignment::taLeftJustify: break;
  }
  return Qt::AlignLeft;
}

QStyle::StandardPixmap IconOf(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtError: return QStyle::SP_MessageBoxCritical;
    case TMsgDlgType::mtWarning: return QStyle::SP_MessageBoxWarning;
    case TMsgDlgType::mtInformation: return QStyle::SP_MessageBoxInformation;
    case TMsgDlgType::mtCustom: break;
  }
  // Stands for no icon; data() never asks for one when the type is mtCustom.
  return QStyle::SP_CustomBase;
}

// The list's rows and columns as Qt's views read them. The rows are the
// list's own; the model tells the view how many it showed last, so that the
// view learns of every change.
class TListModel : public QAbstractTableModel {
 public:
  TListModel(const TListView& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}

  // A valid parent is a cell, and cells have no children. The count is the announced one rather
  // than the list's current one, because Qt expects it to change only between a begin call and its
  // end call.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }

  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : list_.ColumnCount();
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    // The list can already be shorter than the announced rows if it has changed and ShowRows has
    // not run yet; the rows past its end then read as empty.
    if (!index.isValid() || index.row() >= list_.ItemCount()) return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
      case Qt::DisplayRole:
        return ToQString(list_.ItemText(row, column));
      case Qt::DecorationRole:
        if (column == 0 && list_.Item(row).icon != TMsgDlgType::mtCustom)
          return Icon(list_.Item(row).icon);
        return {};
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            (column == 0 ? Qt::AlignLeft : ToQt(list_.Column(column).alignment)) |
            Qt::AlignVCenter);
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= list_.ColumnCount()) return {};
    switch (role) {
      case Qt::DisplayRole:
        return ToQString(list_.Column(section).caption);
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(ToQt(list_.Column(section).alignment) | Qt::AlignVCenter);
      case Qt::InitialSortOrderRole:
        // A new column sorts ascending first, as the list does.
        return Qt::AscendingOrder;
      default:
        return {};
    }
  }

  void ShowColumns() {
    // A reset makes the view read the columns afresh. It also drops the selection and the section
    // widths, and TListView::ShowColumns sets the widths again afterwards.
    beginResetModel();
    rows_ = list_.ItemCount();
    endResetModel();
  }

  void ShowRows() {
    const int count = list_.ItemCount();
    // With the same count the cells are just read again, so selection and scroll position stay.
    // Going from 5 rows to 7 removes all 5 and inserts 7, which loses the selection.
    if (count == rows_) {
      if (count > 0) emit dataChanged(index(0, 0), index(count - 1, list_.ColumnCount() - 1));
      return;
    }
    // Removed and inserted rather than reset: a reset would give the
    // columns their first widths again.
    if (rows_ > 0) {
      // Removing a selected row makes the selection model emit selectionChanged, so the control
      // can be called while the rows are still being replaced.
      beginRemoveRows({}, 0, rows_ - 1);
      rows_ = 0;
      endRemoveRows();
    }
    if (count > 0) {
      beginInsertRows({}, 0, count - 1);
      rows_ = count;
      endInsertRows();
    }
  }

 private:
  QIcon Icon(TMsgDlgType type) const {
    // The parent is the list's widget, passed in by its constructor; its style supplies the icons.
    auto* view = qobject_cast<QWidget*>(QObject::parent());
    QStyle* style = view ? view->style() : nullptr;
    return style ? style->standardIcon(IconOf(type), nullptr, view) : QIcon();
  }

  const TListView& list_;
  // The number of rows the view has been told of, changed only between matching begin and end
  // calls.
  int rows_ = 0;
};

class TListViewWidget : public QTreeView, public TControlLink {
 public:
  TListViewWidget(TListView& list, QWidget* parent)
      : QTreeView(parent), TControlLink(list), list_(list), model_(new TListModel(list, this)) {
    // Has to come before the connection to selectionModel() below: setModel installs a new
    // selection model, and a connection made to an earlier one would hear nothing from it.
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    QHeaderView* columns = header();
    // A header emits sectionClicked only while its sections are clickable.
    columns->setSectionsClickable(true);
    columns->setSectionsMovable(false);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(false);
    connect(columns, &QHeaderView::sectionClicked, this, [this](int section) {
      if (Attached()) list_.ColumnClick(section);
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
      if (Attached()) list_.SelectionChanged(SelectedRow());
    });
  }

  TListModel& Model() const { return *model_; }

  int SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
  }

 protected:
  // With no row current yet, End goes to the last row and every other key
  // to the first, which it selects.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    if (!currentIndex().isValid()) {
      const int rows = model_->rowCount({});
      if (rows == 0) return {};
      return model_->index(action == MoveEnd ? rows - 1 : 0, 0);
    }
    return QTreeView::moveCursor(action, modifiers);
  }

  // moveCursor relies on this: its branch for a missing current row is taken because the index is
  // cleared here. The base handler has to run first, since it is the one that sets the index.
  void focusInEvent(QFocusEvent* event) override {
    QTreeView::focusInEvent(event);
    // Qt makes the first row current, unselected, so that Down would skip
    // it; the first key selects it instead.
    if (!selectionModel()->hasSelection())
      selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QTreeView::mouseDoubleClickEvent(event);
    // Reached for a double click on the empty area below the rows too, so the control can't take
    // it that a row was hit.
    list_.DblClick();
  }

 private:
  TListView& list_;
  TListModel* model_;
};

// The cast holds because TListView's constructor makes its native widget a TListViewWidget.
TListViewWidget& View(const TListView& list) {
  return static_cast<TListViewWidget&>(Widget(list));
}

}  // namespace

TListView::TListView(TWinControl* parent) : TControl(parent) {
  SetNative(std::make_unique<TNativeControl>(new TListViewWidget(*this, ParentWidget(parent))));
  // Has to follow SetNative, as it reaches the header through the native widget.
  ShowSortMark();
}

// Read from the header because the user can drag the sections, so the result may differ from the
// width stored in columns_.
int TListView::ColumnWidth(int index) const { return View(*this).header()->sectionSize(index); }

void TListView::SetColumnWidth(int index, int width) {
  // at() throws for an index out of range, before the header is touched.
  columns_.at(index).width = width;
  View(*this).header()->resizeSection(index, width);
}

void TListView::ShowColumns() {
  TListViewWidget& view = View(*this);
  view.Model().ShowColumns();
  for (int i = 0; i < ColumnCount(); ++i) view.header()->resizeSection(i, columns_[i].width);
}

void TListView::ShowItems() { View(*this).Model().ShowRows(); }

void TListView::ShowSelection() {
  TListViewWidget& view = View(*this);
  if (selected_ < 0) {
    // Clears the current row along with the selection, so that the next cursor key starts from the
    // first or last row again.
    view.selectionModel()->clear();
    return;
  }
  const QModelIndex row = view.Model().index(selected_, 0);
  // Selecting a different row emits selectionChanged at once, so the control's SelectionChanged
  // runs before this call returns.
  view.selectionModel()->setCurrentIndex(
      row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  view.scrollTo(row);
}

void TListView::ShowSortMark() {
  QHeaderView& header = *View(*this).header();
  // A negative sortColumn_ means that no column carries the mark.
  header.setSortIndicatorShown(sortColumn_ >= 0);
  header.setSortIndicator(sortColumn_, sortDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QTreeView& Widget(const TListView& list) {
  return static_cast<QTreeView&>(list.Native().Widget());
}

}  // namespace kestrane
