// SPDX-License-Identifier: MIT
// The toolkit's controls for tables and typed values on Win32, made in the
// test's own process and read back through their windows: the list view's
// columns, rows, icons, header sorting, selection and keys; the edit box and
// the label that names it; the drop-down list; anchors as a sizeable form
// changes size, and its first size on a small screen; Tab and Esc across the
// controls in a modal form's own message loop; the clipboard. It holds at
// any DPI: make windows-test runs it at 96 and at 144. Needs an X display for
// Wine; skipped without.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Buttons.h"
#include "Clipboard.h"
#include "ComboBox.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "ListView.h"
#include "NativeControl.h"
#include "Panel.h"
#include "Win32UiTest.h"

namespace kestrane {
namespace {

// Holds the toolkit's controls to two accounts of the same state: what a control reports, in
// designed pixels and UTF-8, and what its native window holds, in pixels at the system's DPI. The
// helpers read the window's side and Px converts expected places between the two. Clicks and keys
// are sent straight to a window, so their effect can be checked on the next line. The modal form
// is the exception: ShowModal returns when the form closes, so there a timer runs the steps, and
// keys are posted for the form's message loop to handle. The fixture starts the application before
// the first form is made.
HWND Window(const TControl& control) { return control.Native().Window(); }

LONG_PTR Style(const TControl& control) { return ::GetWindowLongPtrW(Window(control), GWL_STYLE); }

// Left, top, width, height, as the control reports them and as its window
// stands.
struct TPlace {
  // The type does not carry its unit. Reported gives designed pixels and Shown gives window
  // pixels, so an expected place goes through Px before it is compared with Shown.
  int left, top, width, height;
  friend bool operator==(const TPlace&, const TPlace&) = default;
};

// Lets a failed EXPECT_EQ print a place readably, for instance 40,50 100x60.
std::ostream& operator<<(std::ostream& out, const TPlace& p) {
  return out << p.left << "," << p.top << " " << p.width << "x" << p.height;
}

// Designed pixels (96 dpi) in the windows' own, at the system's DPI, which
// every window here has.
int Px(int designed) { return ::MulDiv(designed, static_cast<int>(::GetDpiForSystem()), 96); }

// Scales the four numbers separately, so the size is rounded on its own and not derived from
// scaled edges. At 144 dpi {40, 50, 100, 60} becomes {60, 75, 150, 90}; at 96 it is unchanged.
TPlace Px(const TPlace& p) { return {Px(p.left), Px(p.top), Px(p.width), Px(p.height)}; }

TPlace Reported(const TControl& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

TPlace Shown(const TControl& control) {
  const RECT r = test::PlaceInParent(control);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

SIZE ClientSize(const TForm& form) {
  RECT client;
  ::GetClientRect(Window(form), &client);
  // A client rectangle starts at 0,0, so its right and bottom edges are the width and height.
  return {client.right, client.bottom};
}

// Resizes the form's window so that its client area has the designed size
// given, as the user's dragging of its frame does.
void ResizeClient(const TForm& form, int width, int height) {
  RECT outer;
  ::GetWindowRect(Window(form), &outer);
  // The frame's thickness need not be known: the outer size changes by the difference between the
  // wanted and the present client size. At 96 dpi, an outer width of 316 around a client width of
  // 300 becomes 316 + 400 - 300 = 416 for a client width of 400.
  const SIZE now = ClientSize(form);
  ::SetWindowPos(Window(form), nullptr, 0, 0, outer.right - outer.left + Px(width) - now.cx,
                 outer.bottom - outer.top + Px(height) - now.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Reads a cell from the window itself, without asking the control. Characters outside ASCII come
// back as '?', so expected texts compared with it must be plain ASCII, and the buffer holds at
// most 255 characters.
std::string Text(HWND list, int row, int column) {
  wchar_t text[256] = {};
  ListView_GetItemText(list, row, column, text, 256);
  std::string utf8;
  for (const wchar_t* c = text; *c; ++c) utf8 += static_cast<char>(*c < 0x80 ? *c : '?');
  return utf8;
}

std::vector<std::string> Column(HWND list, int column) {
  std::vector<std::string> texts;
  const int rows = ListView_GetItemCount(list);
  for (int row = 0; row < rows; ++row) texts.push_back(Text(list, row, column));
  return texts;
}

// The control's own account of a column, the counterpart of Column, which asks the window. After a
// sort the two must agree, or an index from the control would point to another row than the one on
// screen.
std::vector<std::string> Texts(const TListView& list, int column) {
  std::vector<std::string> texts;
  for (int row = 0; row < list.ItemCount(); ++row) texts.push_back(list.ItemText(row, column));
  return texts;
}

// The sort arrow each header item shows: '^' up, 'v' down, '-' none.
std::string SortMarks(HWND list) {
  HWND header = ListView_GetHeader(list);
  std::string marks;
  for (int i = 0; i < Header_GetItemCount(header); ++i) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    Header_GetItem(header, i, &item);
    // One character for each header item in column order, so two columns sorted ascending by the
    // second give "-^".
    marks += item.fmt & HDF_SORTUP ? '^' : item.fmt & HDF_SORTDOWN ? 'v' : '-';
  }
  return marks;
}

// A click of the left mouse button, as the window gets it.
void Click(HWND window, POINT at, UINT down = WM_LBUTTONDOWN) {
  // The point is in the window's client coordinates, x in the low word and y in the high one. For
  // a double click the caller passes WM_LBUTTONDBLCLK as down, which a window gets in place of the
  // second press.
  const LPARAM where = MAKELPARAM(at.x, at.y);
  ::SendMessageW(window, down, MK_LBUTTON, where);
  ::SendMessageW(window, WM_LBUTTONUP, 0, where);
}

void ClickHeader(const TListView& list, int column) {
  HWND header = ListView_GetHeader(Window(list));
  RECT item;
  Header_GetItemRect(header, column, &item);
  // The middle of the item keeps clear of the dividers at its ends, where a press would start a
  // column resize instead of a click.
  Click(header, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
}

// The flags are those of a real key stroke: a repeat count of 1, and on release the two top bits
// for "was down" and "is going up". Sent messages skip TranslateMessage, so no WM_CHAR follows;
// tests that need characters send WM_CHAR themselves.
void Key(HWND window, WPARAM key) {
  ::SendMessageW(window, WM_KEYDOWN, key, 1);
  ::SendMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
}

// The pixels of an image of a list, drawn on white.
std::vector<COLORREF> Pixels(HIMAGELIST images, int index) {
  int width = 0;
  int height = 0;
  ImageList_GetIconSize(images, &width, &height);
  HDC screen = ::GetDC(nullptr);
  HDC dc = ::CreateCompatibleDC(screen);
  // Made to match the screen, because a new memory DC holds a monochrome bitmap and one made to
  // match that would lose the colours that tell the icons apart.
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
  ::ReleaseDC(nullptr, screen);
  // The DC's first bitmap is kept so that it can be put back: a bitmap still selected into a DC
  // cannot be deleted.
  HGDIOBJ before = ::SelectObject(dc, bitmap);
  const RECT all{0, 0, width, height};
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ImageList_Draw(images, index, dc, 0, 0, ILD_NORMAL);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(::GetPixel(dc, x, y));
  ::SelectObject(dc, before);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  return pixels;
}

// Handles the messages already waiting and returns once the queue is empty; it does not wait for
// later ones.
void Pump() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

// The second column is the odd one out: right-aligned, and sorted by numeric value through the
// last field. The other two keep the defaults.
std::vector<TListColumn> Columns() {
  return {{"File", 120}, {"QSOs", 50, TAlignment::taRightJustify, true}, {"Verdict", 90}};
}

// Runs steps one after another from a timer, inside whatever message loop
// runs then, such as a modal form's.
class TTimerScript {
 public:
  explicit TTimerScript(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
    // A timer callback gets no pointer of the caller's, so Tick finds its script through this
    // static. The newest script takes over the ticks from one still alive.
    current_ = this;
    // With no window given, the timer belongs to the thread, and any loop that dispatches its
    // WM_TIMER messages calls Tick. That is how the steps get into a modal loop the test does not
    // control.
    timer_ = ::SetTimer(nullptr, 0, 40, Tick);
  }
  ~TTimerScript() {
    ::KillTimer(nullptr, timer_);
    // KillTimer does not take back a WM_TIMER already in the queue. A late Tick then finds null
    // here and returns, instead of using a destroyed script.
    current_ = nullptr;
  }
  bool Done() const { return next_ == steps_.size(); }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    TTimerScript* script = current_;
    if (!script || script->Done()) return;
    // The index moves on before the step's body runs, so a step that runs a message loop of its
    // own does not start itself again on the next tick.
    script->steps_[script->next_++]();
  }

  static inline TTimerScript* current_ = nullptr;
  std::vector<std::function<void()>> steps_;
  size_t next_ = 0;
  UINT_PTR timer_ = 0;
};

class ControlsTest : public test::TWin32UiTest {
 protected:
  static void SetUpTestSuite() { StartApplication(); }
};

// The DPI the run was started for (scripts/windows-dpi-test.sh) is the one
// the windows have, and so every place below is held at it.
TEST_F(ControlsTest, RunsAtTheDpiAskedFor) {
  // When the variable is unset the run is expected to be at the default, 96 dpi.
  const char* expected = std::getenv("KESTRANE_TEST_DPI");
  TForm form;
  EXPECT_EQ(static_cast<int>(::GetDpiForWindow(Window(form))),
            expected ? std::atoi(expected) : USER_DEFAULT_SCREEN_DPI);
  // Px scales by the system's DPI, so the places expected in the other tests hold only if the
  // windows have that same DPI.
  EXPECT_EQ(::GetDpiForWindow(Window(form)), ::GetDpiForSystem());
}

TEST_F(ControlsTest, ListViewShowsColumnsRowsAndIcons) {
  TForm form;
  form.SetClientSize(400, 200);
  auto* list = new TListView(&form);
  list->SetBounds(8, 8, 384, 150);
  list->SetColumns(Columns());
  // Rows may have fewer texts than there are columns; the missing cells read as empty, as the
  // Verdict column shows further down. The number after the texts is the row's tag, and the kind
  // after it picks the icon.
  list->SetItems({{{"a.edi", "12", "converts"}, 7, TMsgDlgType::mtCustom},
                  {{"b.edi", "3"}, 8, TMsgDlgType::mtError},
                  {{"c.edi", "0", "rule errors"}, 9, TMsgDlgType::mtWarning},
                  {{"d.edi"}, 10, TMsgDlgType::mtInformation}});
  HWND window = Window(*list);
  const LONG_PTR style = Style(*list);
  // The view type is a value spread over several bits, not a flag, so it is masked out and
  // compared whole.
  EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
  EXPECT_TRUE(style & LVS_SINGLESEL);
  EXPECT_TRUE(style & LVS_SHOWSELALWAYS);
  EXPECT_TRUE(style & WS_TABSTOP);
  // With this style the header would not act as buttons, and clicks on it could not sort.
  EXPECT_FALSE(style & LVS_NOSORTHEADER);
  EXPECT_TRUE(ListView_GetExtendedListViewStyle(window) & LVS_EX_FULLROWSELECT);

  HWND header = ListView_GetHeader(window);
  ASSERT_EQ(Header_GetItemCount(header), 3);
  const char* captions[] = {"File", "QSOs", "Verdict"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(captions[i]);
    wchar_t text[64] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.pszText = text;
    column.cchTextMax = 64;
    ASSERT_TRUE(ListView_GetColumn(window, i, &column));
    // Widens the caption character by character, which is right only because the captions are
    // ASCII.
    EXPECT_EQ(std::wstring(text), std::wstring(captions[i], captions[i] + strlen(captions[i])));
    // The window holds the scaled width and the control the designed one: the File column is 180
    // at 144 dpi in the window while the control still reports 120.
    EXPECT_EQ(ListView_GetColumnWidth(window, i), Px(Columns()[i].width));
    EXPECT_EQ(list->ColumnWidth(i), Columns()[i].width);
    if (i == 1) {
      EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
    }
  }
  ASSERT_EQ(ListView_GetItemCount(window), 4);
  EXPECT_EQ(Column(window, 0), (std::vector<std::string>{"a.edi", "b.edi", "c.edi", "d.edi"}));
  EXPECT_EQ(Column(window, 2), (std::vector<std::string>{"converts", "", "rule errors", ""}));
  EXPECT_EQ(list->Item(2).data, 9);

  // Errors, warnings and notes each show an icon of their own; a row
  // without a kind shows none.
  HIMAGELIST images = ListView_GetImageList(window, LVSIL_SMALL);
  ASSERT_NE(images, nullptr);
  std::vector<int> shown;
  for (int row = 0; row < 4; ++row) {
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    ASSERT_TRUE(ListView_GetItem(window, &item));
    shown.push_back(item.iImage);
  }
  // A negative index means no image. The asserts for the other three stop the test before Pixels
  // would be asked to draw an image that does not exist.
  EXPECT_LT(shown[0], 0);
  ASSERT_GE(shown[1], 0);
  ASSERT_GE(shown[2], 0);
  ASSERT_GE(shown[3], 0);
  const auto error = Pixels(images, shown[1]);
  const auto warning = Pixels(images, shown[2]);
  const auto note = Pixels(images, shown[3]);
  EXPECT_NE(error, warning);
  EXPECT_NE(error, note);
  EXPECT_NE(warning, note);
  // Different pictures alone would still allow one of them to be blank, so the error icon must
  // also leave something other than white.
  EXPECT_NE(error, std::vector<COLORREF>(error.size(), RGB(255, 255, 255)));

  // New columns take the rows with them.
  list->SetColumns({{"Line", 40}});
  // Asks the header handle fetched before the change, so the list must keep its header window when
  // the columns are replaced.
  EXPECT_EQ(Header_GetItemCount(header), 1);
  EXPECT_EQ(ListView_GetItemCount(window), 0);
  EXPECT_EQ(list->ColumnWidth(0), 40);
}

TEST_F(ControlsTest, UserResizesAColumn) {
  TForm form;
  form.SetClientSize(400, 200);
  auto* list = new TListView(&form);
  list->SetBounds(8, 8, 384, 150);
  list->SetColumns(Columns());
  list->SetItems({{{"a.edi", "1"}}});
  form.Show();
  HWND header = ListView_GetHeader(Window(*list));
  RECT first;
  Header_GetItemRect(header, 0, &first);
  // Dragged by the divider after the first column, 30 pixels to the right.
  const POINT divider{first.right - 1, (first.top + first.bottom) / 2};
  // The distance is scaled like the widths, so the drag means 30 designed pixels at any DPI.
  const int right = divider.x + Px(30);
  ::SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(divider.x, divider.y));
  ::SendMessageW(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(divider.x + Px(15), divider.y));
  ::SendMessageW(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(right, divider.y));
  ::SendMessageW(header, WM_LBUTTONUP, 0, MAKELPARAM(right, divider.y));
  // 120 + 30 designed pixels. At 144 dpi the window's width goes from 180 to 225, which the
  // control must read back and divide by 1.5. New rows must not reset it.
  EXPECT_EQ(list->ColumnWidth(0), 150);
  list->SetItems({{{"b.edi", "2"}}, {{"c.edi", "3"}}});
  EXPECT_EQ(list->ColumnWidth(0), 150);
  list->SetColumnWidth(2, 60);
  EXPECT_EQ(ListView_GetColumnWidth(Window(*list), 2), Px(60));
  form.Hide();
}

TEST_F(ControlsTest, HeaderClickSorts) {
  struct TCase {
    const char* name;
    bool numeric;
    std::vector<std::string> texts, ascending, descending;
  };
  // Names compare without regard to case and with runs of digits by value, so log2 comes before
  // log10. Log2, log2 and log02 are equal and keep their given order in both directions. In a
  // numeric column "512 km" counts as 512, and texts without a number come below all numbers, the
  // empty one lowest.
  const TCase cases[] = {
      {"file names",
       false,
       {"log10.edi", "Log2.edi", "alpha.edi", "log2.edi", "log02.edi"},
       {"alpha.edi", "Log2.edi", "log2.edi", "log02.edi", "log10.edi"},
       {"log10.edi", "Log2.edi", "log2.edi", "log02.edi", "alpha.edi"}},
      {"numbers",
       true,
       {"12", "-3.5", "512 km", "", "7", "100", "n/a", "7"},
       {"", "n/a", "-3.5", "7", "7", "12", "100", "512 km"},
       {"512 km", "100", "12", "7", "7", "-3.5", "n/a", ""}},
      {"numbers as text", false, {"12", "100", "7"}, {"7", "12", "100"}, {"100", "12", "7"}},
  };
  for (const TCase& sorted : cases) {
    SCOPED_TRACE(sorted.name);
    TForm form;
    form.SetClientSize(400, 300);
    auto* list = new TListView(&form);
    list->SetBounds(8, 8, 384, 280);
    list->SetColumns({{"Name", 80}, {"Value", 120, TAlignment::taLeftJustify, sorted.numeric}});
    // The first column and the tag both hold the row's original index. That shows whether a tag
    // has travelled with its row, and sorting by the first column later brings back the original
    // order.
    std::vector<TListItem> items;
    for (size_t i = 0; i < sorted.texts.size(); ++i)
      items.push_back({{std::to_string(i), sorted.texts[i]}, static_cast<int>(i)});
    list->SetItems(items);
    form.Show();
    HWND window = Window(*list);
    EXPECT_EQ(SortMarks(window), "--");
    EXPECT_EQ(Column(window, 1), sorted.texts);

    // The first click on a column sorts ascending and further clicks on it alternate. A click on
    // another column starts ascending again and takes the arrow away from the old one.
    ClickHeader(*list, 1);
    EXPECT_EQ(Column(window, 1), sorted.ascending);
    EXPECT_EQ(Texts(*list, 1), sorted.ascending);
    EXPECT_EQ(SortMarks(window), "-^");
    // The tag goes with its row.
    for (int row = 0; row < list->ItemCount(); ++row)
      EXPECT_EQ(Text(window, row, 0), std::to_string(list->Item(row).data));
    ClickHeader(*list, 1);
    EXPECT_EQ(Column(window, 1), sorted.descending);
    EXPECT_EQ(SortMarks(window), "-v");
    ClickHeader(*list, 1);
    EXPECT_EQ(Column(window, 1), sorted.ascending);
    ClickHeader(*list, 0);
    EXPECT_EQ(SortMarks(window), "^-");
    EXPECT_EQ(list->SortColumn(), 0);
    EXPECT_EQ(Column(window, 1), sorted.texts);
    form.Hide();
  }
}

TEST_F(ControlsTest, SelectionByKeysMouseAndProgram) {
  TForm form;
  form.SetClientSize(300, 200);
  auto* list = new TListView(&form);
  list->SetBounds(0, 0, 300, 200);
  list->SetColumns(Columns());
  std::vector<TListItem> items;
  for (int i = 0; i < 5; ++i) items.push_back({{"log" + std::to_string(i) + ".edi"}, i});
  list->SetItems(items);
  std::vector<std::string> events;
  // Writes a change as the row and a sign, so moving from row 0 to row 1 gives "0-" and then "1+":
  // the old row is let go before the new one is reported.
  list->SetOnSelectItem([&](TObject* sender, int index, bool selected) {
    EXPECT_EQ(sender, list);
    events.push_back(std::to_string(index) + (selected ? "+" : "-"));
  });
  int doubleClicks = 0;
  list->SetOnDblClick([&](TObject*) { ++doubleClicks; });
  form.Show();
  HWND window = Window(*list);
  list->SetFocus();
  ASSERT_EQ(::GetFocus(), window);
  // Nothing is selected yet, so the first Down lands on row 0 and not on row 1.
  Key(window, VK_DOWN);
  EXPECT_EQ(list->ItemIndex(), 0);
  Key(window, VK_DOWN);
  Key(window, VK_DOWN);
  EXPECT_EQ(list->ItemIndex(), 2);
  // The row with the focus rectangle is the selected one.
  EXPECT_EQ(ListView_GetNextItem(window, -1, LVNI_FOCUSED), 2);
  Key(window, VK_END);
  EXPECT_EQ(list->ItemIndex(), 4);
  Key(window, VK_DOWN);
  EXPECT_EQ(list->ItemIndex(), 4);
  Key(window, VK_HOME);
  EXPECT_EQ(list->ItemIndex(), 0);
  Key(window, VK_UP);
  EXPECT_EQ(list->ItemIndex(), 0);
  // Down on the last row and Up on the first leave no entry: a key that does not move the
  // selection must not run the handler.
  EXPECT_EQ(events, (std::vector<std::string>{"0+", "0-", "1+", "1-", "2+", "2-", "4+", "4-",
                                              "0+"}));
  events.clear();
  list->SetItemIndex(3);
  EXPECT_EQ(ListView_GetNextItem(window, -1, LVNI_SELECTED), 3);
  list->SetItemIndex(-1);
  EXPECT_EQ(ListView_GetNextItem(window, -1, LVNI_SELECTED), -1);
  // Selecting from the program runs the handler just as a key does, and -1 clears the selection.
  // The drop-down list differs here: it does not report the program's choices.
  EXPECT_EQ(events, (std::vector<std::string>{"0-", "3+", "3-"}));

  // Sorting keeps the selected row selected, and tells nobody.
  list->SetItemIndex(1);
  events.clear();
  // Here true sorts descending. The five rows turn round, so the selected log1.edi moves from
  // index 1 to index 3, and its tag is still 1.
  list->SortBy(0, true);
  EXPECT_EQ(list->ItemIndex(), 3);
  EXPECT_EQ(ListView_GetNextItem(window, -1, LVNI_SELECTED), 3);
  EXPECT_EQ(list->Item(3).data, 1);
  Key(window, VK_DOWN);
  EXPECT_EQ(list->ItemIndex(), 4);
  // The events were cleared before the sort, so these two come from the Down key alone. The key
  // also starts from the moved row, which shows that the focus rectangle went along with the
  // selection.
  EXPECT_EQ(events, (std::vector<std::string>{"3-", "4+"}));

  // Typing a row's first letters goes to it.
  events.clear();
  for (const wchar_t c : std::wstring(L"log2")) ::SendMessageW(window, WM_CHAR, c, 1);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(list->Item(2).data, 2);
  ASSERT_FALSE(events.empty());
  // The letters are searched for as they arrive, so rows in between may be selected for a moment.
  // Only the first and last events are fixed: the old row let go, and log2.edi taken.
  EXPECT_EQ(events.front(), "4-");
  EXPECT_EQ(events.back(), "2+");
  // A click selects a row; a double click reaches the handler.
  events.clear();
  RECT second;
  ListView_GetItemRect(window, 1, &second, LVIR_BOUNDS);
  const POINT middle{second.left + 20, (second.top + second.bottom) / 2};
  Click(window, middle);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"2-", "1+"}));
  Click(window, middle, WM_LBUTTONDBLCLK);
  EXPECT_EQ(doubleClicks, 1);
  // New rows: none selected, and no handler runs.
  events.clear();
  list->SetItems({{{"x.edi"}}});
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(ListView_GetNextItem(window, -1, LVNI_SELECTED), -1);
  EXPECT_TRUE(events.empty());
  form.Hide();
}

TEST_F(ControlsTest, EditTextChangeAndMaxLength) {
  TForm form;
  form.SetClientSize(300, 100);
  auto* edit = new TEdit(&form);
  edit->SetBounds(8, 8, 120, 21);
  std::vector<std::string> changes;
  edit->SetOnChange([&](TObject* sender) {
    EXPECT_EQ(sender, edit);
    changes.push_back(edit->Text());
  });
  HWND window = Window(*edit);
  EXPECT_TRUE(Style(*edit) & WS_TABSTOP);
  EXPECT_FALSE(Style(*edit) & (ES_MULTILINE | ES_WANTRETURN));
  edit->SetText("SM5XYZ");
  edit->SetText("SM5XYZ");
  EXPECT_EQ(edit->Text(), "SM5XYZ");
  // Setting the text that is already there is not a change, so the two calls above leave one
  // entry.
  EXPECT_EQ(changes, std::vector<std::string>{"SM5XYZ"});
  ::SendMessageW(window, EM_SETSEL, 6, 6);
  ::SendMessageW(window, WM_CHAR, L'/', 1);
  ::SendMessageW(window, WM_CHAR, L'P', 1);
  EXPECT_EQ(edit->Text(), "SM5XYZ/P");
  EXPECT_EQ(changes, (std::vector<std::string>{"SM5XYZ", "SM5XYZ/", "SM5XYZ/P"}));
  edit->SetText("\xC3\x84rn\xC3\xB6");
  EXPECT_EQ(edit->Text(), "\xC3\x84rn\xC3\xB6");

  edit->SetMaxLength(6);
  EXPECT_EQ(::SendMessageW(window, EM_GETLIMITTEXT, 0, 0), 6);
  edit->SetText("JO89AB12");
  // The native limit restrains typing but not text set by a program, so the control has to cut the
  // text itself: eight characters become six.
  EXPECT_EQ(edit->Text(), "JO89AB");
  ::SendMessageW(window, EM_SETSEL, 6, 6);
  ::SendMessageW(window, WM_CHAR, L'C', 1);
  EXPECT_EQ(edit->Text(), "JO89AB");
  edit->SelectAll();
  DWORD start = 0;
  DWORD end = 0;
  ::SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 6u);
  // Zero lifts the limit, after which the full eight characters fit again.
  edit->SetMaxLength(0);
  edit->SetText("JO89AB12");
  EXPECT_EQ(edit->Text(), "JO89AB12");
}

TEST_F(ControlsTest, ComboBoxItemsAndChange) {
  TForm form;
  form.SetClientSize(300, 100);
  auto* combo = new TComboBox(&form);
  combo->SetBounds(8, 8, 180, 21);
  int changes = 0;
  combo->SetOnChange([&](TObject* sender) {
    EXPECT_EQ(sender, combo);
    ++changes;
  });
  const std::vector<std::string> bands{"2 m (144 MHz): 120 QSOs", "70 cm (432 MHz): 35 QSOs",
                                       "23 cm (1.3 GHz): 4 QSOs"};
  combo->SetItems(bands);
  HWND window = Window(*combo);
  // The combo box's kind takes up the two lowest style bits, and a drop-down list has both set, so
  // testing one bit would also accept other kinds.
  EXPECT_EQ(Style(*combo) & 0x3, CBS_DROPDOWNLIST);
  EXPECT_TRUE(Style(*combo) & WS_TABSTOP);
  EXPECT_EQ(::SendMessageW(window, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(combo->Items(), bands);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  combo->SetItemIndex(1);
  EXPECT_EQ(::SendMessageW(window, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(combo->Text(), "70 cm (432 MHz): 35 QSOs");
  // The valid indexes are 0 to 2. One past the end clears the choice instead of keeping the old
  // one.
  combo->SetItemIndex(3);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(changes, 0);
  // The field keeps its height; the list it drops holds several items.
  EXPECT_EQ(combo->Height(), 21);
  RECT dropped;
  ::SendMessageW(window, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  const auto item = ::SendMessageW(window, CB_GETITEMHEIGHT, 0, 0);
  EXPECT_GE(dropped.bottom - dropped.top, 8 * item);

  form.Show();
  combo->SetItemIndex(0);
  combo->SetFocus();
  Key(window, VK_DOWN);
  EXPECT_EQ(combo->ItemIndex(), 1);
  // The key is the user's choice and counts. SetItemIndex before it did not, nor does the loss of
  // the choice when the items are replaced below.
  EXPECT_EQ(changes, 1);
  combo->SetItems({"6 m (50 MHz): 3 QSOs"});
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(changes, 1);
  form.Hide();
}

TEST_F(ControlsTest, AnchorsFollowTheFormAsItIsResized) {
  struct TCase {
    const char* name;
    TAnchors anchors;
    TPlace grown;   // the client area 100 wider, 60 higher
    TPlace shrunk;  // the client area 150 narrower, 150 lower
  };
  // All places follow from 40,50 100x60 in a 300x200 client area. Held at the right, the left edge
  // goes to 40 + 100 = 140. Held at both sides, the width becomes 200, and on shrinking 100 - 150
  // stops at 0. Held at neither side, the control moves by half the change: 40 + 50 = 90, or 40 -
  // 75 = -35.
  const TCase cases[] = {
      {"left top", akLeft | akTop, {40, 50, 100, 60}, {40, 50, 100, 60}},
      {"all sides", akLeft | akTop | akRight | akBottom, {40, 50, 200, 120}, {40, 50, 0, 0}},
      {"right bottom", akRight | akBottom, {140, 110, 100, 60}, {-110, -100, 100, 60}},
      {"left right top", akLeft | akRight | akTop, {40, 50, 200, 60}, {40, 50, 0, 60}},
      {"bottom, centred", akBottom, {90, 110, 100, 60}, {-35, -100, 100, 60}},
  };
  for (const TCase& anchored : cases) {
    SCOPED_TRACE(anchored.name);
    TForm form;
    form.SetBorderStyle(TBorderStyle::bsSizeable);
    form.SetClientSize(300, 200);
    auto* list = new TListView(&form);
    list->SetBounds(40, 50, 100, 60);
    list->SetAnchors(anchored.anchors);
    EXPECT_TRUE(Style(form) & WS_THICKFRAME);
    // The resize handler finds the window where the anchors have put it.
    std::vector<TPlace> atResize;
    form.SetOnResize([&](TObject* sender) {
      EXPECT_EQ(sender, &form);
      atResize.push_back(Shown(*list));
    });
    // By the program.
    form.SetClientSize(400, 260);
    EXPECT_EQ(Reported(*list), anchored.grown);
    EXPECT_EQ(Shown(*list), Px(anchored.grown));
    ASSERT_FALSE(atResize.empty());
    // One resize may run the handler more than once, so the last call counts; by then the list's
    // window must already be in its final place.
    EXPECT_EQ(atResize.back(), Px(anchored.grown));
    form.SetClientSize(150, 50);
    EXPECT_EQ(Reported(*list), anchored.shrunk);
    form.SetClientSize(300, 200);
    // The way back starts from a size that may have been cut to 0. Adding the change to that would
    // give a width of 150 instead of 100, so the anchors must work from the original distances.
    EXPECT_EQ(Shown(*list), Px(TPlace{40, 50, 100, 60}));
    // By the user.
    form.Show();
    atResize.clear();
    ResizeClient(form, 400, 260);
    EXPECT_EQ(form.ClientWidth(), 400);
    EXPECT_EQ(form.ClientHeight(), 260);
    EXPECT_EQ(Reported(*list), anchored.grown);
    EXPECT_EQ(Shown(*list), Px(anchored.grown));
    ASSERT_FALSE(atResize.empty());
    EXPECT_EQ(atResize.back(), Px(anchored.grown));
    form.Hide();
  }
}

TEST_F(ControlsTest, AnchorsInsideAPanel) {
  TForm form;
  form.SetBorderStyle(TBorderStyle::bsSizeable);
  form.SetClientSize(300, 200);
  auto* panel = new TPanel(&form);
  panel->SetBounds(0, 150, 300, 50);
  panel->SetAnchors(akLeft | akRight | akBottom);
  auto* button = new TBitBtn(panel);
  button->SetBounds(200, 10, 80, 25);
  button->SetAnchors(akRight | akTop);
  // The form grows by 200 by 100. The panel takes the whole width and moves down by 100; the
  // button is anchored to the panel and not to the form, so it moves right by 200 and keeps its
  // top of 10.
  ResizeClient(form, 500, 300);
  EXPECT_EQ(Shown(*panel), Px(TPlace{0, 250, 500, 50}));
  EXPECT_EQ(Shown(*button), Px(TPlace{400, 10, 80, 25}));
  EXPECT_EQ(Reported(*button), (TPlace{400, 10, 80, 25}));
}

TEST_F(ControlsTest, SizeableFormKeepsItsSmallestSizeAndMaximises) {
  TForm form;
  form.SetBorderStyle(TBorderStyle::bsSizeable);
  form.SetBorderIcons(biSystemMenu | biMaximize);
  form.SetClientSize(500, 300);
  form.SetMinClientSize(320, 200);
  auto* list = new TListView(&form);
  list->SetBounds(8, 8, 484, 250);
  list->SetAnchors(akLeft | akTop | akRight | akBottom);
  EXPECT_TRUE(Style(form) & WS_MAXIMIZEBOX);
  EXPECT_FALSE(Style(form) & WS_MINIMIZEBOX);
  MINMAXINFO limits{};
  ::SendMessageW(Window(form), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  // The smallest size is set for the client area, while Windows asks for the outer window's. The
  // expected value therefore adds the frame that belongs to this form's styles at this DPI.
  RECT smallest{0, 0, Px(320), Px(200)};
  ::AdjustWindowRectExForDpi(&smallest, static_cast<DWORD>(Style(form)), FALSE,
                             static_cast<DWORD>(::GetWindowLongPtrW(Window(form), GWL_EXSTYLE)),
                             ::GetDpiForSystem());
  EXPECT_EQ(limits.ptMinTrackSize.x, smallest.right - smallest.left);
  EXPECT_EQ(limits.ptMinTrackSize.y, smallest.bottom - smallest.top);

  form.Show();
  ::ShowWindow(Window(form), SW_MAXIMIZE);
  // Messages queued by the change of state are handled before any size is read.
  Pump();
  EXPECT_GT(form.ClientWidth(), 500);
  // Edges to the pixel; in designed pixels to one, as they are rounded.
  EXPECT_EQ(Shown(*list).width, ClientSize(form).cx - Px(16));
  // The margins come from the design: 8 above and 300 - 258 = 42 below make 50, and 8 on either
  // side make the 16 of the width.
  EXPECT_EQ(Shown(*list).height, ClientSize(form).cy - Px(50));
  EXPECT_NEAR(list->Width(), form.ClientWidth() - 16, 1);
  EXPECT_NEAR(list->Height(), form.ClientHeight() - 50, 1);
  ::ShowWindow(Window(form), SW_RESTORE);
  Pump();
  EXPECT_EQ(form.ClientWidth(), 500);
  EXPECT_EQ(Shown(*list), Px(TPlace{8, 8, 484, 250}));
  form.Hide();
}

TEST_F(ControlsTest, SizeableFormFitsTheScreenWhenFirstShown) {
  RECT work;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // Designed pixels, to be far too many for the screen.
  const int workWidth = ::MulDiv(work.right - work.left, 96, static_cast<int>(::GetDpiForSystem()));
  const int workHeight =
      ::MulDiv(work.bottom - work.top, 96, static_cast<int>(::GetDpiForSystem()));
  TForm form;
  form.SetBorderStyle(TBorderStyle::bsSizeable);
  form.SetPosition(TPosition::poScreenCenter);
  // Larger than the work area in both directions, so the first showing has to shrink the form, and
  // the anchored controls must follow as in any other resize.
  form.SetClientSize(workWidth + 300, workHeight + 200);
  form.SetMinClientSize(200, 150);
  auto* list = new TListView(&form);
  list->SetBounds(8, 8, workWidth + 284, workHeight + 150);
  list->SetAnchors(akLeft | akTop | akRight | akBottom);
  auto* ok = new TBitBtn(&form);
  // Sizes that scale to whole pixels at 150 %.
  ok->SetBounds(workWidth + 200, workHeight + 168, 76, 26);
  ok->SetAnchors(akRight | akBottom);
  form.Show();
  RECT outer;
  ::GetWindowRect(Window(form), &outer);
  EXPECT_GE(outer.left, work.left);
  EXPECT_GE(outer.top, work.top);
  EXPECT_LE(outer.right, work.right);
  EXPECT_LE(outer.bottom, work.bottom);
  EXPECT_EQ(outer.right - outer.left, work.right - work.left);
  const SIZE client = ClientSize(form);
  EXPECT_EQ(Shown(*list).width, client.cx - Px(16));
  // The designed right edge is at workWidth + 276 of a client width of workWidth + 300, which
  // leaves 24. The bottom edge is at workHeight + 194 of workHeight + 200, which leaves 6.
  EXPECT_EQ(Shown(*ok).left + Shown(*ok).width, client.cx - Px(24));
  EXPECT_EQ(Shown(*ok).top + Shown(*ok).height, client.cy - Px(6));
  EXPECT_NEAR(list->Width(), form.ClientWidth() - 16, 1);
  EXPECT_NEAR(ok->Left() + ok->Width(), form.ClientWidth() - 24, 1);
  form.Hide();
  // Later showings keep the size the user left.
  ResizeClient(form, 400, 300);
  form.Show();
  EXPECT_EQ(form.ClientWidth(), 400);
  form.Hide();
}

TEST_F(ControlsTest, TabAccessKeysAndEscInAModalForm) {
  TForm form;
  form.SetBorderStyle(TBorderStyle::bsSizeable);
  form.SetClientSize(400, 300);
  auto* callLabel = new TLabel(&form);
  callLabel->SetBounds(8, 12, 60, 13);
  callLabel->SetCaption("P&Call");
  auto* call = new TEdit(&form);
  call->SetBounds(80, 8, 150, 21);
  auto* nameLabel = new TLabel(&form);
  nameLabel->SetBounds(8, 42, 60, 13);
  nameLabel->SetCaption("&TName");
  auto* name = new TEdit(&form);
  name->SetBounds(80, 38, 150, 21);
  name->SetText("Test Contest");
  auto* combo = new TComboBox(&form);
  combo->SetBounds(80, 68, 150, 21);
  combo->SetItems({"2 m", "70 cm"});
  auto* list = new TListView(&form);
  list->SetBounds(8, 100, 384, 150);
  list->SetColumns(Columns());
  list->SetItems({{{"a.edi"}}, {{"b.edi"}}});
  auto* ok = new TBitBtn(&form);
  ok->SetBounds(230, 265, 76, 25);
  ok->SetKind(TBitBtnKind::bkOK);
  auto* cancel = new TBitBtn(&form);
  cancel->SetBounds(316, 265, 76, 25);
  cancel->SetKind(TBitBtnKind::bkCancel);
  // Measured before a control is tied to the label, while the "&" is still drawn as a character.
  // With the tie it becomes a mark for the key, and the label narrows.
  const int plainWidth = nameLabel->Width();
  callLabel->SetFocusControl(call);
  nameLabel->SetFocusControl(name);
  EXPECT_EQ(nameLabel->FocusControl(), name);
  EXPECT_FALSE(Style(*nameLabel) & SS_NOPREFIX);
  // The "&" marks the key and takes no room.
  EXPECT_LT(nameLabel->Width(), plainWidth);
  form.SetTabOrder({call, name, combo, list, ok, cancel});
  form.SetActiveControl(call);

  std::vector<std::string> astray;
  // Makes a step that notes its description when the focus is elsewhere. The faults are gathered
  // in astray and compared after the form has closed, so one wrong stop does not hide the later
  // ones.
  const auto expect = [&](const char* what, const TControl* control) {
    return [&astray, what, control] {
      if (::GetFocus() != Window(*control)) astray.push_back(what);
    };
  };
  // Posted and not sent: Tab, Esc and access keys are handled by the modal loop as it takes
  // messages from the queue, and a sent message would go round it. The target is whichever window
  // has the focus when the step runs.
  const auto post = [](UINT message, WPARAM key, LPARAM flags = 1) {
    return [message, key, flags] { ::PostMessageW(::GetFocus(), message, key, flags); };
  };
  // A repeat count of 1 and the bit that says Alt is held down.
  const LPARAM alt = 1 | (1 << 29);
  // A key and its check are separate steps, so the loop gets to handle the posted key before the
  // next tick looks at the focus.
  TTimerScript script({
      expect("the active control", call),
      post(WM_KEYDOWN, VK_TAB), expect("Tab to TName", name),
      post(WM_KEYDOWN, VK_TAB), expect("Tab to the combo box", combo),
      post(WM_KEYDOWN, VK_TAB), expect("Tab to the list", list),
      post(WM_KEYDOWN, VK_TAB), expect("Tab to OK", ok),
      post(WM_KEYDOWN, VK_TAB), expect("Tab to Cancel", cancel),
      post(WM_KEYDOWN, VK_TAB), expect("Tab round to PCall", call),
      post(WM_SYSKEYDOWN, 'T', alt), expect("Alt+T to TName", name),
      [&] {
        // Starts out as a range that cannot pass, so a query that fills in nothing is noted as a
        // fault. The whole of "Test Contest" is 0 to 12.
        DWORD start = 1;
        DWORD end = 0;
        ::SendMessageW(Window(*name), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                       reinterpret_cast<LPARAM>(&end));
        if (start != 0 || end != 12) astray.push_back("Alt+T leaves TName's text unselected");
      },
      post(WM_SYSKEYDOWN, 'C', alt), expect("Alt+C to PCall", call),
      [&] { list->SetFocus(); },
      post(WM_KEYDOWN, VK_ESCAPE),
      [&] {
        // Reached only when Esc has not closed the form. Closing it here lets ShowModal return, so
        // the test fails instead of hanging.
        astray.push_back("Esc left the form open");
        form.EndModal(mrNone);
      },
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_EQ(astray, std::vector<std::string>{});
  // Enter works the default button, though the focus has passed the other
  // buttons.
  for (const TControl* from : {static_cast<TControl*>(name), static_cast<TControl*>(list)}) {
    // The new script takes over the ticks, so the step left over from the script above does not
    // run in these showings. If Enter does nothing, the last step ends the form with mrNone and
    // the comparison with mrOk fails.
    TTimerScript enter({[from] { const_cast<TControl*>(from)->SetFocus(); },
                        post(WM_KEYDOWN, VK_RETURN), [&] { form.EndModal(mrNone); }});
    EXPECT_EQ(form.ShowModal(), mrOk);
  }
}

TEST_F(ControlsTest, ClipboardRoundTrip) {
  const std::string report = "/logs/a.edi: 12 QSOs, converts\n/logs/\xC3\x84rn\xC3\xB6.edi:3: x\n";
  Clipboard().SetAsText(report);
  ASSERT_TRUE(::OpenClipboard(nullptr));
  HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(data, nullptr);
  // Copied into a string before the unlock, because the memory belongs to the clipboard and its
  // handle is good only while the clipboard is open.
  const std::wstring shown = static_cast<const wchar_t*>(::GlobalLock(data));
  ::GlobalUnlock(data);
  ::CloseClipboard();
  // Windows's line ends for the programs that paste it.
  EXPECT_EQ(shown, L"/logs/a.edi: 12 QSOs, converts\r\n/logs/\u00C4rn\u00F6.edi:3: x\r\n");
  EXPECT_EQ(Clipboard().AsText(), report);
  // A text another program put there.
  ASSERT_TRUE(::OpenClipboard(nullptr));
  ::EmptyClipboard();
  const wchar_t other[] = L"from\r\nelsewhere";
  // The clipboard requires movable memory. The size counts bytes and includes the closing zero,
  // which marks the end of the text for readers. Once SetClipboardData has accepted the block it
  // belongs to the system, so it is not freed here.
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, sizeof other);
  std::memcpy(::GlobalLock(memory), other, sizeof other);
  ::GlobalUnlock(memory);
  ::SetClipboardData(CF_UNICODETEXT, memory);
  ::CloseClipboard();
  // Reading turns the line ends back into plain "\n", also for text the toolkit did not write.
  EXPECT_EQ(Clipboard().AsText(), "from\nelsewhere");
}

}  // namespace
}  // namespace kestrane
