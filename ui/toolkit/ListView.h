// SPDX-License-Identifier: MIT
#pragma once

// TListView in the report style: rows of texts under a header of columns.
// The user sizes the columns by dragging the header's dividers, and sorts
// the rows by a column with a click on its header, a second click turning
// the order round; a column can say it holds numbers, which then sort as
// numbers. One row can be selected, with the mouse or the arrow keys, Home,
// End and the page keys. A row can carry an icon of a kind of message before
// its first text, so that errors and warnings are told apart by their shape,
// and a number of the program's own, its tag, by which the program knows
// which of its things the row shows. Enter and Esc reach the form's
// buttons.

#include <functional>
#include <string>
#include <vector>

#include "Control.h"
#include "Form.h"
#include "Label.h"
#include "MsgDlgType.h"

namespace kestrane {

struct TListColumn {
  std::string caption;  // UTF-8
  int width = 50;       // designed pixels
  // The first column's texts always stand at its left.
  TAlignment alignment = TAlignment::taLeftJustify;
  // Sorted by the number each text begins with ("12", "-3.5", "512 km");
  // texts without one come before every number.
  bool numeric = false;
};

struct TListItem {
  std::vector<std::string> texts;  // one per column, UTF-8; missing ones are empty
  int data = 0;                    // the program's tag
  TMsgDlgType icon = TMsgDlgType::mtCustom;  // mtCustom: none
};

class TListView : public TControl {
 public:
  // Runs for the row that stops being selected (selected false), then for
  // the one that is selected now; index is the row's place as shown.
  using TSelectItemEvent = std::function<void(TObject* sender, int index, bool selected)>;

  explicit TListView(TWinControl* parent);

  // Replaces the columns; the rows go, and no column sorts.
  void SetColumns(const std::vector<TListColumn>& columns);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  const TListColumn& Column(int index) const { return columns_.at(index); }
  // The width now, as the user may have dragged it; designed pixels.
  int ColumnWidth(int index) const;
  void SetColumnWidth(int index, int width);

  // Replaces the rows, which are shown sorted as the list is sorted now,
  // and otherwise in the order given; none is selected then.
  void SetItems(std::vector<TListItem> items);
  // Adds a row, after the rows that sort before it or equal to it.
  void AddItem(TListItem item);
  void Clear() { SetItems({}); }
  int ItemCount() const { return static_cast<int>(rows_.size()); }
  // The row shown at index, from the top.
  const TListItem& Item(int index) const { return rows_.at(index).item; }
  // The text shown at row and column; empty where the row has none.
  const std::string& ItemText(int row, int column) const;

  // The selected row's place as shown; -1 for none, as for any index out
  // of range. Selecting a row shows it, scrolling the list as far as
  // needed.
  int ItemIndex() const { return selected_; }
  void SetItemIndex(int index);

  // Sorts the rows by column, in ascending or descending order; rows that
  // compare equal keep the order in which they were added. -1 shows them as
  // added. Texts compare without regard to case, runs of digits as numbers
  // ("log2" before "log10").
  void SortBy(int column, bool descending);
  int SortColumn() const { return sortColumn_; }
  bool SortDescending() const { return sortDescending_; }

  // Runs whenever the selection moves, by the user or by SetItemIndex, but
  // not as SetItems, AddItem or sorting move the selected row.
  void SetOnSelectItem(TSelectItemEvent handler) { onSelectItem_ = std::move(handler); }
  // Runs for a double click anywhere in the list.
  void SetOnDblClick(TForm::TNotifyEvent handler) { onDblClick_ = std::move(handler); }

  // The backend's list calls these as the user acts: a click on a column's
  // header sorts by it, ascending, or turns the order round when the list
  // is sorted by that column already.
  void ColumnClick(int column);
  // The row selected now (-1: none), however it came to be.
  void SelectionChanged(int index);
  void DblClick();

 private:
  struct TRow {
    TListItem item;
    long long added;  // where it came among the rows added
  };

  void Sort();
  bool Before(const TRow& a, const TRow& b) const;
  // Fires the selection handler as the selection moves from old.
  void Selected(int old);

  // Each backend shows these: the columns and their widths, all the rows,
  // the selected row, and the column the list is sorted by.
  void ShowColumns();
  void ShowItems();
  void ShowSelection();
  void ShowSortMark();

  std::vector<TListColumn> columns_;
  std::vector<TRow> rows_;
  long long added_ = 0;
  int selected_ = -1;
  // While the list moves the selection itself, the backend's reports of it
  // change nothing.
  bool moving_ = false;
  int sortColumn_ = -1;
  bool sortDescending_ = false;
  TSelectItemEvent onSelectItem_;
  TForm::TNotifyEvent onDblClick_;
};

}  // namespace kestrane
