// SPDX-License-Identifier: MIT
// The four windows on the Win32 toolkit, made as the program makes them,
// read back through their windows: menu captions and access keys, border
// styles, client sizes and the controls' places at 96 dpi. Needs an X display
// for Wine; skipped without.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "About.h"
#include "Application.h"
#include "Buttons.h"
#include "ConvertFileDlgUnit.h"
#include "Image.h"
#include "KestraneUnit.h"
#include "ListBox.h"
#include "Memo.h"
#include "NativeControl.h"
#include "Panel.h"
#include "ReportFormUnit.h"

namespace kestrane {
namespace {

HWND Window(const TControl& control) { return control.Native().Window(); }

std::wstring MenuString(HMENU menu, int position) {
  wchar_t text[256];
  const int length =
      ::GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
  return std::wstring(text, length > 0 ? static_cast<size_t>(length) : 0);
}

SIZE ClientSize(const TControl& control) {
  RECT client;
  ::GetClientRect(Window(control), &client);
  return {client.right, client.bottom};
}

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
  static void SetUpTestSuite() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    application_ = new TApplication("kestrane");
    application_->SetTitle("Kestrane");
    application_->CreateForm(KestraneForm);
    application_->CreateForm(ConvertFilesDlg);
    application_->CreateForm(AboutBox);
    application_->CreateForm(ReportForm);
  }
  static void TearDownTestSuite() {
    delete application_;
    application_ = nullptr;
  }
  void SetUp() override {
    if (!application_) GTEST_SKIP() << "no X display: make windows-test starts one";
  }

  static TApplication* application_;
};

TApplication* FormsTest::application_ = nullptr;

TEST_F(FormsTest, MainMenuHasTheCaptionsAccessKeysAndShortcut) {
  HMENU bar = ::GetMenu(Window(*KestraneForm));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(::GetMenuItemCount(bar), 2);
  EXPECT_EQ(MenuString(bar, 0), L"&File");
  // Help and About have no access key of their own: the first free letter.
  EXPECT_EQ(MenuString(bar, 1), L"&Help");
  HMENU file = ::GetSubMenu(bar, 0);
  ASSERT_EQ(::GetMenuItemCount(file), 5);
  EXPECT_EQ(MenuString(file, 0), L"&Open...");
  EXPECT_EQ(MenuString(file, 1), L"Convert for &Logging Programs...");
  EXPECT_EQ(MenuString(file, 2), L"&Check Logs...");
  EXPECT_TRUE(::GetMenuState(file, 3, MF_BYPOSITION) & MF_SEPARATOR);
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

TEST_F(FormsTest, ControlsStandWhereDesigned) {
  struct TCase {
    const char* name;
    const TControl* control;
    RECT place;  // left, top, right, bottom
  };
  const TCase cases[] = {
      {"OKBtn", ConvertFilesDlg->OKBtn, {80, 245, 80 + 76, 245 + 25}},
      {"CancelBtn", ConvertFilesDlg->CancelBtn, {161, 245, 161 + 75, 245 + 25}},
      {"FileListBox", ConvertFilesDlg->FileListBox, {16, 16, 16 + 281, 16 + 209}},
      {"Panel1", AboutBox->Panel1, {8, 8, 8 + 385, 8 + 370}},
      {"Image1", AboutBox->Image1, {2, 2, 2 + 237, 2 + 172}},
      {"ReportMemo", ReportForm->ReportMemo, {8, 8, 8 + 744, 8 + 328}},
      {"report OKBtn", ReportForm->OKBtn, {342, 346, 342 + 76, 346 + 25}},
  };
  for (const TCase& control : cases) {
    SCOPED_TRACE(control.name);
    const RECT place = PlaceInParent(*control.control);
    EXPECT_EQ(place.left, control.place.left);
    EXPECT_EQ(place.top, control.place.top);
    EXPECT_EQ(place.right, control.place.right);
    EXPECT_EQ(place.bottom, control.place.bottom);
  }
}

TEST_F(FormsTest, ConfirmationButtonsAreDefaultAndCancelWithTheirGlyphs) {
  EXPECT_EQ(ConvertFilesDlg->Caption(), "Do you want to convert files?");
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
  EXPECT_FALSE(list & ES_WANTRETURN);
  // Long lines scroll rather than wrap.
  EXPECT_TRUE(list & WS_HSCROLL);
  EXPECT_TRUE(list & WS_VSCROLL);
  EXPECT_TRUE(list & WS_TABSTOP);
}

TEST_F(FormsTest, AboutButtonGlyphStandsTwoPixelsFromTheLeftEdge) {
  BUTTON_IMAGELIST images{};
  ASSERT_TRUE(::SendMessageW(Window(*AboutBox->OK), BCM_GETIMAGELIST, 0,
                             reinterpret_cast<LPARAM>(&images)));
  EXPECT_NE(images.himl, nullptr);
  EXPECT_EQ(images.uAlign, static_cast<UINT>(BUTTON_IMAGELIST_ALIGN_LEFT));
  EXPECT_EQ(images.margin.left, 2);
}

}  // namespace
}  // namespace kestrane
