// SPDX-License-Identifier: MIT
// The four windows on the Win32 toolkit, made as the program makes them,
// read back through their windows: menu captions and access keys, border
// styles, client sizes, every control's place at 96 dpi as the tables of
// DesignedLayout.h have it and the relations between them, and the tab
// order. Needs an X display for Wine; skipped without.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Application.h"
#include "DesignedLayout.h"
#include "KestraneUnit.h"
#include "NativeControl.h"

namespace kestrane {
namespace {

HWND Window(const TControl& control) { return control.Native().Window(); }

std::wstring MenuString(HMENU menu, int position) {
  wchar_t text[256];
  // The buffer's 256 counts the terminating null, so a caption longer than 255 characters comes
  // back cut. A failed call returns 0, which yields an empty string, so a missing item shows up as
  // a mismatch and the unset buffer is never read.
  const int length =
      ::GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
  return std::wstring(text, length > 0 ? static_cast<size_t>(length) : 0);
}

// A client rectangle starts at 0, 0, so its right and bottom are already the width and height,
// without border, caption or menu bar.
SIZE ClientSize(const TControl& control) {
  RECT client;
  ::GetClientRect(Window(control), &client);
  return {client.right, client.bottom};
}

// GetWindowRect answers in screen coordinates, so both corners are mapped, as two points, to the
// parent's client area. With the parent's client origin at screen x 100, a control at screen x 150
// has its left at 50.
RECT PlaceInParent(const TControl& control) {
  RECT place;
  ::GetWindowRect(Window(control), &place);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(Window(control)),
                    reinterpret_cast<POINT*>(&place), 2);
  return place;
}

LONG_PTR Style(const TControl& control) { return ::GetWindowLongPtrW(Window(control), GWL_STYLE); }

class FormsTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. The forms are created from the application object, so
  // it must exist first; the tests then reach them through the pointers handed to CreateForm.
  static void SetUpTestSuite() {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset. Returning here leaves application_ null, which SetUp takes
    // as the sign to skip.
    if (!display || !*display) return;
    application_ = new TApplication("kestrane");
    application_->SetTitle("Kestrane");
    application_->CreateForm(KestraneForm);
    application_->CreateForm(ConvertFilesDlg);
    application_->CreateForm(AboutBox);
    application_->CreateForm(ReportForm);
  }
  static void TearDownTestSuite() {
    // With no display this deletes a null pointer, which does nothing.
    delete application_;
    application_ = nullptr;
  }
  void SetUp() override {
    // A skip in SetUp keeps the test's body from running, so the bodies can dereference the forms
    // without checking them.
    if (!application_) GTEST_SKIP() << "no X display: make windows-test starts one";
  }

  // Static because googletest makes a new fixture object for each test, while the windows are made
  // once and shared. A test that changed a window would be seen by those after it.
  static TApplication* application_;
};

TApplication* FormsTest::application_ = nullptr;

TEST_F(FormsTest, MainMenuHasTheCaptionsAccessKeysAndShortcut) {
  HMENU bar = ::GetMenu(Window(*KestraneForm));
  ASSERT_NE(bar, nullptr);
  // The counts are asserted, not expected, so that a menu of another shape ends the test before
  // items are looked up by position.
  ASSERT_EQ(::GetMenuItemCount(bar), 2);
  EXPECT_EQ(MenuString(bar, 0), L"&File");
  // Help and About have no access key of their own: the first free letter.
  EXPECT_EQ(MenuString(bar, 1), L"&Help");
  HMENU file = ::GetSubMenu(bar, 0);
  ASSERT_EQ(::GetMenuItemCount(file), 5);
  EXPECT_EQ(MenuString(file, 0), L"&Open...");
  EXPECT_EQ(MenuString(file, 1), L"Convert for &Logging Programs...");
  EXPECT_EQ(MenuString(file, 2), L"&Check Logs...");
  // A separator takes up a position of its own, which is why the exit item is at 4 and the count
  // is 5.
  EXPECT_TRUE(::GetMenuState(file, 3, MF_BYPOSITION) & MF_SEPARATOR);
  // The tab inside the item's string parts the caption from the shortcut text.
  EXPECT_EQ(MenuString(file, 4), L"E&xit\tAlt+F4");
  HMENU help = ::GetSubMenu(bar, 1);
  ASSERT_EQ(::GetMenuItemCount(help), 1);
  EXPECT_EQ(MenuString(help, 0), L"&About");
}

TEST_F(FormsTest, WindowsHaveTheirBordersAndClientSizes) {
  struct TCase {
    const char* name;
    const TForm* form;
    SIZE client;
    bool systemMenu, minimize, maximize, sizable;
  };
  // The menu bar lies outside the client area, so the main window's client height can be as little
  // as 2.
  const TCase cases[] = {
      {"main window", KestraneForm, {423, 2}, true, true, true, false},
      {"confirmation", ConvertFilesDlg, {317, 277}, true, false, false, false},
      {"About box", AboutBox, {404, 418}, false, false, false, false},
      {"report window", ReportForm, {760, 380}, true, false, false, false},
  };
  for (const TCase& window : cases) {
    SCOPED_TRACE(window.name);
    const SIZE client = ClientSize(*window.form);
    EXPECT_EQ(client.cx, window.client.cx);
    EXPECT_EQ(client.cy, window.client.cy);
    const LONG_PTR style = Style(*window.form);
    EXPECT_EQ((style & WS_SYSMENU) != 0, window.systemMenu);
    EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, window.minimize);
    EXPECT_EQ((style & WS_MAXIMIZEBOX) != 0, window.maximize);
    EXPECT_EQ((style & WS_THICKFRAME) != 0, window.sizable);
    EXPECT_TRUE(style & WS_CAPTION);
  }
}

struct TWindowLayout {
  const char* name;
  const TForm* form;
  std::vector<test::TDesignedPlace> places;
};

// Built on call, not as a static table, because the forms are dereferenced here and exist only
// once SetUpTestSuite has made them.
std::vector<TWindowLayout> Layouts() {
  return {{"confirmation", ConvertFilesDlg, test::DesignedLayout(*ConvertFilesDlg)},
          {"About box", AboutBox, test::DesignedLayout(*AboutBox)},
          {"report window", ReportForm, test::DesignedLayout(*ReportForm)}};
}

// A fixed control's window stands and measures as designed; an auto-sized
// label's stands there, as large as its text.
TEST_F(FormsTest, ControlsStandWhereDesigned) {
  for (const TWindowLayout& window : Layouts()) {
    for (const test::TDesignedPlace& place : window.places) {
      SCOPED_TRACE(std::string(window.name) + ": " + place.name);
      // A place with a null parent belongs to a control standing directly on the form.
      EXPECT_EQ(::GetParent(Window(*place.control)),
                Window(place.parent ? *place.parent : *window.form));
      const RECT shown = PlaceInParent(*place.control);
      EXPECT_EQ(shown.left, place.left);
      EXPECT_EQ(shown.top, place.top);
      // The extent of text depends on the font, so such a label is measured against the control's
      // own Width and Height, not the table's.
      if (place.fitsItsText) {
        EXPECT_EQ(shown.right - shown.left, place.control->Width());
        EXPECT_EQ(shown.bottom - shown.top, place.control->Height());
      } else {
        // Edges are compared instead of sizes: a control designed at left 8 with width 75 must end
        // at 83.
        EXPECT_EQ(shown.right, place.left + place.width);
        EXPECT_EQ(shown.bottom, place.top + place.height);
      }
    }
  }
}

TEST_F(FormsTest, ControlsStayInsideTheirParentsAndApart) {
  for (const TWindowLayout& window : Layouts()) {
    SCOPED_TRACE(window.name);
    // Each fault is added as a non-fatal failure, so one run reports them all.
    for (const std::string& fault : test::LayoutFaults(*window.form, window.places))
      ADD_FAILURE() << fault;
  }
}

// Tab follows the windows' order: from the button that has the focus first
// through the others, and round.
TEST_F(FormsTest, TabWalksTheControlsInOrder) {
  struct TCase {
    const char* name;
    const TForm* form;
    // The first entry must be the form's active control, and the last is followed by the first
    // again.
    std::vector<const TControl*> order;
  };
  const TCase cases[] = {
      {"confirmation",
       ConvertFilesDlg,
       {ConvertFilesDlg->OKBtn, ConvertFilesDlg->CancelBtn, ConvertFilesDlg->FileListBox}},
      {"report window", ReportForm, {ReportForm->OKBtn, ReportForm->ReportMemo}},
      {"About box", AboutBox, {AboutBox->OK}},
  };
  for (const TCase& window : cases) {
    SCOPED_TRACE(window.name);
    EXPECT_EQ(window.form->ActiveControl(), window.order.front());
    for (size_t i = 0; i < window.order.size(); ++i) {
      // The remainder closes the circle: of three controls, index 2 gives (2 + 1) % 3 = 0, and a
      // lone button is its own successor.
      const TControl* next = window.order[(i + 1) % window.order.size()];
      // This call looks up the next tab stop without moving the focus, so no step depends on the
      // one before. FALSE asks for the next control, TRUE for the previous.
      EXPECT_EQ(::GetNextDlgTabItem(Window(*window.form), Window(*window.order[i]), FALSE),
                Window(*next));
    }
  }
}

TEST_F(FormsTest, ConfirmationButtonsAreDefaultAndCancelWithTheirGlyphs) {
  EXPECT_EQ(ConvertFilesDlg->Caption(), "Do you want to convert files?");
  // The button kind is a number in the low bits of the style, not a flag, so it is masked out and
  // compared whole.
  EXPECT_EQ(Style(*ConvertFilesDlg->OKBtn) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(Style(*ConvertFilesDlg->CancelBtn) & BS_TYPEMASK, BS_PUSHBUTTON);
  EXPECT_EQ(ConvertFilesDlg->OKBtn->Caption(), "OK");
  EXPECT_EQ(ConvertFilesDlg->CancelBtn->Caption(), "Cancel");
  // The OK and Cancel kinds carry their glyphs.
  for (const TBitBtn* button : {ConvertFilesDlg->OKBtn, ConvertFilesDlg->CancelBtn})
    EXPECT_NE(::SendMessageW(Window(*button), BM_GETIMAGE, IMAGE_ICON, 0), 0);
  // One selection, kept in the dialog's order.
  const LONG_PTR list = Style(*ConvertFilesDlg->FileListBox);
  EXPECT_FALSE(list & (LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
}

TEST_F(FormsTest, ReportListIsReadOnlyAndEnterGoesToItsOkButton) {
  EXPECT_EQ(Style(*ReportForm->OKBtn) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(ReportForm->OKBtn->Caption(), "OK");
  EXPECT_NE(::SendMessageW(Window(*ReportForm->OKBtn), BM_GETIMAGE, IMAGE_ICON, 0), 0);
  const LONG_PTR list = Style(*ReportForm->ReportMemo);
  EXPECT_TRUE(list & ES_MULTILINE);
  EXPECT_TRUE(list & ES_READONLY);
  // Without this style, Enter pressed in a multiline edit goes to the dialog's default button
  // instead of starting a new line.
  EXPECT_FALSE(list & ES_WANTRETURN);
  // Long lines scroll rather than wrap.
  EXPECT_TRUE(list & WS_HSCROLL);
  EXPECT_TRUE(list & WS_VSCROLL);
  EXPECT_TRUE(list & WS_TABSTOP);
}

TEST_F(FormsTest, AboutButtonGlyphStandsTwoPixelsFromTheLeftEdge) {
  BUTTON_IMAGELIST images{};
  // The message fills the structure through the pointer, so a failure must end the test before the
  // fields are read.
  ASSERT_TRUE(::SendMessageW(Window(*AboutBox->OK), BCM_GETIMAGELIST, 0,
                             reinterpret_cast<LPARAM>(&images)));
  EXPECT_NE(images.himl, nullptr);
  EXPECT_EQ(images.uAlign, static_cast<UINT>(BUTTON_IMAGELIST_ALIGN_LEFT));
  EXPECT_EQ(images.margin.left, 2);
}

}  // namespace
}  // namespace kestrane
