// SPDX-License-Identifier: MIT
#include "ListView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "Application.h"

namespace kestrane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Texts without regard to ASCII case, each run of digits as the number it
// writes; other bytes in their order, which is that of the characters in
// UTF-8. Negative: a before b.
int CompareText(std::string_view a, std::string_view b) {
  // The two positions move separately, since equal numbers can differ in length: "a007" and "a7"
  // compare as equal.
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      // Leading zeros add nothing to the number; then the longer run of
      // digits is the larger number, and runs of one length compare as
      // text.
      while (i + 1 < a.size() && a[i] == '0' && IsDigit(a[i + 1])) ++i;
      while (j + 1 < b.size() && b[j] == '0' && IsDigit(b[j + 1])) ++j;
      // The digits are never converted, so a run of any length cannot overflow. For "log2" and
      // "log10" the runs are 1 and 2 digits long, which puts "log2" first.
      size_t endA = i;
      size_t endB = j;
      while (endA < a.size() && IsDigit(a[endA])) ++endA;
      while (endB < b.size() && IsDigit(b[endB])) ++endB;
      if (endA - i != endB - j) return endA - i < endB - j ? -1 : 1;
      if (const int order = a.substr(i, endA - i).compare(b.substr(j, endB - j)); order != 0)
        return order;
      i = endA;
      j = endB;
      continue;
    }
    const auto x = static_cast<unsigned char>(Folded(a[i]));
    const auto y = static_cast<unsigned char>(Folded(b[j]));
    if (x != y) return x < y ? -1 : 1;
    ++i;
    ++j;
  }
  // One text is used up and all before was equal, so the one with something left comes second.
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

// The number a text begins with, after blanks: an optional sign, digits,
// and a fraction after a full stop.
std::optional<double> LeadingNumber(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  // from_chars takes a minus sign but no plus, so the plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double number = 0;
  // Reading stops at the first character that does not fit, so "512 km" gives 512; the fixed
  // format takes no exponent, so "1e3" gives 1.
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  // "inf" and "nan" are no numbers here, and NaN would not sort.
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  return number;
}

int CompareNumbers(std::string_view a, std::string_view b) {
  const std::optional<double> x = LeadingNumber(a);
  const std::optional<double> y = LeadingNumber(b);
  if (x && y) {
    // Equal numbers fall back on the whole text, so "5 km" still comes before "5 m".
    if (*x != *y) return *x < *y ? -1 : 1;
    return CompareText(a, b);
  }
  if (x || y) return x ? 1 : -1;
  return CompareText(a, b);
}

// ItemText() returns a reference, so the empty text must outlive the call.
const std::string kNoText;

}  // namespace

const std::string& TListView::ItemText(int row, int column) const {
  // A row out of range throws, while a column out of range gives the empty text.
  const std::vector<std::string>& texts = rows_.at(row).item.texts;
  return column >= 0 && column < static_cast<int>(texts.size()) ? texts[column] : kNoText;
}

void TListView::SetColumns(const std::vector<TListColumn>& columns) {
  columns_ = columns;
  rows_.clear();
  selected_ = -1;
  // Before() uses the sort column as an index into columns_ unchecked, so an index from the old
  // columns must not survive them.
  sortColumn_ = -1;
  sortDescending_ = false;
  ShowColumns();
  ShowSortMark();
}

void TListView::SetItems(std::vector<TListItem> items) {
  rows_.clear();
  rows_.reserve(items.size());
  // added_ runs on when the rows are replaced, so no two rows of a list share a number. Before()
  // relies on that to settle ties.
  for (TListItem& item : items) rows_.push_back({std::move(item), added_++});
  if (sortColumn_ >= 0) std::sort(rows_.begin(), rows_.end(), [this](const TRow& a, const TRow& b) {
    return Before(a, b);
  });
  // While this is set, SelectionChanged() ignores what the backend reports, so filling the list
  // neither changes selected_ nor runs the handler.
  moving_ = true;
  selected_ = -1;
  ShowItems();
  ShowSelection();
  moving_ = false;
}

void TListView::AddItem(TListItem item) {
  TRow row{std::move(item), added_++};
  // The search needs rows_ ordered by Before(), as SetItems() and Sort() leave it. The new row has
  // the highest number, so it lands behind its equals, and at the end when no column sorts.
  const auto at = std::upper_bound(rows_.begin(), rows_.end(), row,
                                   [this](const TRow& a, const TRow& b) { return Before(a, b); });
  const int index = static_cast<int>(at - rows_.begin());
  rows_.insert(at, std::move(row));
  moving_ = true;
  // Keeps the same row selected: with row 2 selected, an insertion at 1 moves it to 3.
  if (selected_ >= index) ++selected_;
  ShowItems();
  ShowSelection();
  moving_ = false;
}

void TListView::SetItemIndex(int index) {
  if (index < 0 || index >= ItemCount()) index = -1;
  const int old = selected_;
  moving_ = true;
  selected_ = index;
  ShowSelection();
  moving_ = false;
  // Runs after moving_ is cleared, so that selection changes made while the handler runs are not
  // ignored.
  Selected(old);
}

void TListView::SortBy(int column, bool descending) {
  if (column < -1 || column >= ColumnCount())
    throw std::out_of_range("The list has no column " + std::to_string(column));
  sortColumn_ = column;
  sortDescending_ = column >= 0 && descending;
  Sort();
  ShowSortMark();
}

void TListView::Sort() {
  // Places change in the sort, so the selected row is remembered by its number. Numbers start at
  // 0, so -1 matches no row and leaves none selected.
  const long long selected = selected_ >= 0 ? rows_[selected_].added : -1;
  std::sort(rows_.begin(), rows_.end(),
            [this](const TRow& a, const TRow& b) { return Before(a, b); });
  moving_ = true;
  selected_ = -1;
  for (int i = 0; i < ItemCount(); ++i)
    if (rows_[i].added == selected) selected_ = i;
  ShowItems();
  ShowSelection();
  moving_ = false;
}

// Never finds two different rows equal, so std::sort, which is not stable, still gives one fixed
// order.
bool TListView::Before(const TRow& a, const TRow& b) const {
  if (sortColumn_ >= 0) {
    const std::string& x = a.item.texts.size() > static_cast<size_t>(sortColumn_)
                               ? a.item.texts[sortColumn_] : kNoText;
    const std::string& y = b.item.texts.size() > static_cast<size_t>(sortColumn_)
                               ? b.item.texts[sortColumn_] : kNoText;
    int order = columns_[sortColumn_].numeric ? CompareNumbers(x, y) : CompareText(x, y);
    // Only the column's order is reversed; ties below still go by the order of adding, in a
    // descending list too.
    if (sortDescending_) order = -order;
    if (order != 0) return order < 0;
  }
  return a.added < b.added;
}

void TListView::ColumnClick(int column) {
  if (column < 0 || column >= ColumnCount()) return;
  // Descending only if this column already sorts ascending: repeated clicks alternate, and another
  // column starts ascending.
  SortBy(column, column == sortColumn_ && !sortDescending_);
}

void TListView::SelectionChanged(int index) {
  // The second test drops a report of the row already selected, so the handler does not run twice
  // for one move.
  if (moving_ || index == selected_) return;
  const int old = selected_;
  selected_ = index;
  Selected(old);
}

void TListView::Selected(int old) {
  if (old == selected_ || !onSelectItem_) return;
  RunHandler([&] {
    if (old >= 0) onSelectItem_(this, old, false);
    if (selected_ >= 0) onSelectItem_(this, selected_, true);
  });
}

void TListView::DblClick() {
  if (onDblClick_) RunHandler([this] { onDblClick_(this); });
}

}  // namespace kestrane
