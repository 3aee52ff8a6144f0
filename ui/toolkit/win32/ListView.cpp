// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <map>

#include "ListView.h"
#include "NativeControl.h"
#include "Win32Api.h"

namespace kestrane {

namespace {

using TImageListHandle = TOwnedHandle<HIMAGELIST, ::ImageList_Destroy>;

// The system's icons of the kinds of message, small, made once for each
// DPI and kept while the program runs; in the order of IconIndex.
HIMAGELIST MessageIcons(int dpi) {
  static std::map<int, TImageListHandle> lists;
  // The index adds an empty handle for a DPI not seen before, and the reference lets the code
  // below fill it in place. A std::map keeps such references valid when other DPIs are added
  // later.
  TImageListHandle& list = lists[dpi];
  if (!list) {
    const int size = ::GetSystemMetricsForDpi(SM_CXSMICON, static_cast<UINT>(dpi));
    list.Reset(::ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 3, 0));
    // ImageList_AddIcon copies the picture into the list, so the list needs nothing from the icon
    // handle once a pass is over.
    for (const wchar_t* name : {IDI_ERROR, IDI_WARNING, IDI_INFORMATION}) {
      // At the size asked for, drawn from the icon's nearest picture.
      TIconHandle icon(static_cast<HICON>(::LoadImageW(nullptr, name, IMAGE_ICON, size, size, 0)));
      ::ImageList_AddIcon(list.Get(), icon ? icon.Get() : ::LoadIconW(nullptr, name));
    }
  }
  return list.Get();
}

int IconIndex(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtError: return 0;
    case TMsgDlgType::mtWarning: return 1;
    case TMsgDlgType::mtInformation: return 2;
    case TMsgDlgType::mtCustom: break;
  }
  // mtCustom stands for a row without an icon. ShowItems tests for the same value when it decides
  // whether the list gets an image list at all.
  return I_IMAGENONE;
}

int ColumnFormat(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taCenter: return LVCFMT_CENTER;
    case TAlignment::taRightJustify: return LVCFMT_RIGHT;
    case TAlignment::taLeftJustify: break;
  }
  return LVCFMT_LEFT;
}

// The list view holds no rows of its own: it asks for each text and icon as
// it draws them.
class TNativeListView : public TNativeControl {
 public:
  using TNativeControl::TNativeControl;

  // The columns' widths and the icons follow the window to another DPI.
  void Placed(const RECT&, int dpi) override {
    // While shownDpi is 0 there is no old DPI to scale from, and MulDiv would answer -1 for the
    // zero divisor. A column of 120 pixels that goes from 96 to 144 dpi becomes 120 * 144 / 96 =
    // 180.
    if (shownDpi == 0 || dpi == shownDpi) return;
    HWND window = Window();
    const int columns = Header_GetItemCount(ListView_GetHeader(window));
    for (int i = 0; i < columns; ++i)
      ListView_SetColumnWidth(window, i,
                              ::MulDiv(ListView_GetColumnWidth(window, i), dpi, shownDpi));
    // Set only after the loop, which still scales from the old value, and before ShowIcons, which
    // picks the icons by the new one.
    shownDpi = dpi;
    ShowIcons();
  }

  // A null image list takes the icons away, so a list without any leaves no room for them.
  void ShowIcons() const {
    ListView_SetImageList(Window(), icons ? MessageIcons(shownDpi) : nullptr, LVSIL_SMALL);
  }

  int shownDpi = 0;  // that of the columns' widths and the icons
  bool icons = false;  // some row has an icon
};

// The cast holds because the constructor of TListView gives every list a TNativeListView.
TNativeListView& NativeList(const TListView& list) {
  return static_cast<TNativeListView&>(list.Native());
}

// The row from start on, round to the top, whose first text begins with what
// the user typed; -1 for none.
int FindTyped(const TListView& list, const NMLVFINDITEMW& find) {
  // Searches by anything but text find no row.
  if (!(find.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) || !find.lvfi.psz) return -1;
  const std::wstring typed = find.lvfi.psz;
  const int count = list.ItemCount();
  for (int i = 0; i < count; ++i) {
    // With 5 rows and a start of 3 the order is 3, 4, 0, 1, 2. A negative start counts as 0, and
    // with no rows the loop never reaches the division.
    const int row = (std::max(find.iStart, 0) + i) % count;
    const std::wstring text = ToWide(list.ItemText(row, 0));
    // The comparison ignores case and stops at the length of the typed text.
    if (text.size() >= typed.size() && ::_wcsnicmp(text.c_str(), typed.c_str(), typed.size()) == 0)
      return row;
  }
  return -1;
}

// Handles what the list view reports to its parent. The result goes back to the window, which
// matters for LVN_ODFINDITEMW: there it is the row found, or -1.
LRESULT Notify(TListView& list, NMHDR& header) {
  HWND window = list.Native().Window();
  switch (header.code) {
    case LVN_GETDISPINFOW: {
      LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(header).item;
      // A request for a row that the list does not have is left unanswered, as there is no text or
      // icon to look up.
      if (item.iItem < 0 || item.iItem >= list.ItemCount()) return 0;
      if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        const std::wstring text = ToWide(list.ItemText(item.iItem, item.iSubItem));
        // cchTextMax counts the terminator too. With room for 10, a text of 15 units is cut to 9
        // and the terminator goes to index 9.
        const size_t length = std::min(text.size(), static_cast<size_t>(item.cchTextMax - 1));
        std::copy_n(text.begin(), length, item.pszText);
        item.pszText[length] = L'\0';
      }
      if (item.mask & LVIF_IMAGE)
        item.iImage = item.iSubItem == 0 ? IconIndex(list.Item(item.iItem).icon) : I_IMAGENONE;
      return 0;
    }
    case LVN_COLUMNCLICK:
      list.ColumnClick(reinterpret_cast<NMLISTVIEW&>(header).iSubItem);
      return 0;
    case LVN_ITEMCHANGED:
    case LVN_ODSTATECHANGED:
      // Read back from the window and not from the report, so that a report of a row losing its
      // selection also passes on the row selected now, or -1 for none.
      list.SelectionChanged(ListView_GetNextItem(window, -1, LVNI_SELECTED));
      return 0;
    case LVN_ODFINDITEMW:
      return FindTyped(list, reinterpret_cast<NMLVFINDITEMW&>(header));
    case NM_DBLCLK:
      list.DblClick();
      return 0;
    default:
      return 0;
  }
}

}  // namespace

// LVS_OWNERDATA makes the window ask for its rows through LVN_GETDISPINFOW, and LVS_SINGLESEL is
// why Notify looks for just one selected row.
TListView::TListView(TWinControl* parent) : TControl(parent) {
  // The image lists are the program's, shared by every list.
  SetNative(std::make_unique<TNativeListView>(
      *this, CreateChild(*this, parent, WC_LISTVIEWW,
                         LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                             LVS_SHAREIMAGELISTS | WS_TABSTOP,
                         WS_EX_CLIENTEDGE)));
  HWND window = Native().Window();
  ListView_SetExtendedListViewStyle(window,
                                    LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP);
  Native().notify = [this](NMHDR& header) { return Notify(*this, header); };
  NativeList(*this).shownDpi = WindowDpi(window);
}

// Asks the window and not columns_, since the user may have dragged the column's edge.
int TListView::ColumnWidth(int index) const {
  HWND window = Native().Window();
  return Unscale(ListView_GetColumnWidth(window, index), NativeList(*this).shownDpi);
}

void TListView::SetColumnWidth(int index, int width) {
  // A bad index throws here, before the window is touched. The designed width is kept for
  // ShowColumns, which builds the columns anew from it.
  columns_.at(index).width = width;
  ListView_SetColumnWidth(Native().Window(), index, Scale(width, NativeList(*this).shownDpi));
}

void TListView::ShowColumns() {
  TNativeListView& native = NativeList(*this);
  HWND window = native.Window();
  // The rows go before their columns do, and the count stays 0 until ShowItems sets it again.
  ListView_SetItemCountEx(window, 0, 0);
  // Column 0 is deleted until that fails, as the rest move down each time.
  while (ListView_DeleteColumn(window, 0)) {
  }
  // Must come before the loop, which scales the designed widths by it.
  native.shownDpi = WindowDpi(window);
  for (int i = 0; i < ColumnCount(); ++i) {
    std::wstring caption = ToWide(columns_[i].caption);
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = ColumnFormat(columns_[i].alignment);
    column.cx = Scale(columns_[i].width, native.shownDpi);
    column.pszText = caption.data();
    column.iSubItem = i;
    ListView_InsertColumn(window, i, &column);
  }
}

void TListView::ShowItems() {
  TNativeListView& native = NativeList(*this);
  // One row with an icon is enough; an empty list has none.
  native.icons = std::any_of(rows_.begin(), rows_.end(), [](const TRow& row) {
    return row.item.icon != TMsgDlgType::mtCustom;
  });
  native.ShowIcons();
  HWND window = native.Window();
  // Rows sorted stay where the user scrolled; new ones start at the top.
  const bool sameCount = ListView_GetItemCount(window) == ItemCount();
  // Setting the count does not tell the window that texts have changed, so it is redrawn whole and
  // asks for them again.
  ListView_SetItemCountEx(window, ItemCount(), sameCount ? LVSICF_NOSCROLL : 0);
  ::InvalidateRect(window, nullptr, TRUE);
}

void TListView::ShowSelection() {
  HWND window = Native().Window();
  if (selected_ < 0) {
    // Index -1 means every row. The window reports state changes made by the program too, so
    // Notify can call SelectionChanged from within this method.
    ListView_SetItemState(window, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    return;
  }
  const UINT states = LVIS_SELECTED | LVIS_FOCUSED;
  ListView_SetItemState(window, selected_, states, states);
  ListView_EnsureVisible(window, selected_, FALSE);
}

void TListView::ShowSortMark() {
  HWND header = ListView_GetHeader(Native().Window());
  for (int i = 0; i < ColumnCount(); ++i) {
    HDITEMW item{};
    // The format is read first and written back, so that the alignment and other flags survive.
    // New columns from ShowColumns carry no mark until this runs again.
    item.mask = HDI_FORMAT;
    Header_GetItem(header, i, &item);
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (i == sortColumn_) item.fmt |= sortDescending_ ? HDF_SORTDOWN : HDF_SORTUP;
    Header_SetItem(header, i, &item);
  }
}

}  // namespace kestrane
