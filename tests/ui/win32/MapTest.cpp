// SPDX-License-Identifier: MIT
// The paint surface and the map window on GDI, in the test's own process,
// read back from the windows' pixels and handles: the map window's border,
// size and controls as designed and the report's Map... button, shapes
// where the canvas put them,
// texts on their baseline at their anchor, a sizeable form at each size it
// is given, and the map of real logs at three sizes (the last one
// maximised), its ODX's dot where the core's shapes put it. Each map is
// also left as a PNG file beside the SVG file of its picture, for
// compare_map_renderings.py to hold against librsvg's rendering on the
// Linux side. Needs an X display for Wine; skipped without.

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "Buttons.h"
#include "CanvasForm.h"
#include "DrawQsoMap.h"
#include "Form.h"
#include "MapFormUnit.h"
#include "MapTestLogs.h"
#include "NativeControl.h"
#include "PaintBox.h"
#include "PictureSvg.h"
#include "PngFile.h"
#include "ReportFormUnit.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;
using namespace test;

// A window's client area as GDI drew it.
struct TPixels {
  int width = 0;
  int height = 0;
  // Four bytes to a pixel. Rows of 32 bits a pixel need no padding in a DIB, so row y begins at y
  // * width * 4.
  std::vector<std::uint8_t> bgrx;

  // Takes no care of the range: x must be in 0..width-1 and y in 0..height-1. In a grab 320 wide,
  // At(2, 1) reads from byte (1 * 320 + 2) * 4 = 1288 and turns blue, green, red round.
  TRgbColor At(int x, int y) const {
    const std::uint8_t* pixel = &bgrx[(static_cast<size_t>(y) * width + x) * 4];
    return {pixel[2], pixel[1], pixel[0]};
  }
};

// Has the window and its children paint before the copy: RDW_UPDATENOW makes RedrawWindow return
// after the painting is done. The pixels then go from the window's DC to a bitmap in memory and
// from there into the vector.
TPixels Grab(HWND window) {
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT client;
  ::GetClientRect(window, &client);
  TPixels pixels{client.right, client.bottom, {}};
  // Sized before GetDIBits, which writes straight into the vector's memory.
  pixels.bgrx.resize(static_cast<size_t>(pixels.width) * pixels.height * 4);
  HDC dc = ::GetDC(window);
  HDC memory = ::CreateCompatibleDC(dc);
  HBITMAP bitmap = ::CreateCompatibleBitmap(dc, pixels.width, pixels.height);
  // The bitmap that the memory DC came with. It is selected back after the copy, because GetDIBits
  // wants a bitmap that no DC has selected, and DeleteObject fails on one that is.
  HGDIOBJ before = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, pixels.width, pixels.height, dc, 0, 0, SRCCOPY);
  ::SelectObject(memory, before);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = pixels.width;
  info.bmiHeader.biHeight = -pixels.height;  // from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ::GetDIBits(memory, bitmap, 0, static_cast<UINT>(pixels.height), pixels.bgrx.data(), &info,
              DIB_RGB_COLORS);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(window, dc);
  return pixels;
}

// Compares each channel on its own, the limit included: against 255 the default lets 231 pass and
// 230 fail. This leaves room for the small differences of blended pixels.
bool Near(TRgbColor have, TRgbColor want, int tolerance = 24) {
  return std::abs(have.Red - want.Red) <= tolerance &&
         std::abs(have.Green - want.Green) <= tolerance &&
         std::abs(have.Blue - want.Blue) <= tolerance;
}

std::string Hex(TRgbColor color) {
  // Six digits and the closing null need seven of the eight characters.
  char text[8];
  std::snprintf(text, sizeof text, "%02x%02x%02x", color.Red, color.Green, color.Blue);
  return text;
}

// The ink of a text: the pixels clearly darker than the white around it.
struct TInk {
  int count = 0;
  // The limits start the wrong way round, so that the first dark pixel sets all four. Without ink,
  // right - left stays far below zero and a check of the width fails.
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

// Looks at whole rows from top up to, but not including, bottom. The limits it returns count from
// the top of the picture, not of the band.
TInk InkIn(const TPixels& pixels, int top, int bottom) {
  TInk ink;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < pixels.width; ++x) {
      const TRgbColor pixel = pixels.At(x, y);
      // A pixel counts when the mean of its channels is under 128, so the lighter half of the
      // greys at a letter's edge is left out.
      if ((pixel.Red + pixel.Green + pixel.Blue) / 3 >= 128) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  return ink;
}

// The middle of the pixels near colour, with their number.
struct TMiddle {
  int count = 0;
  // Stays at -1 when no pixel matches, a place that no picture has.
  double x = -1, y = -1;
};

// Averages the places of the matching pixels over the whole picture, so a second patch of the same
// colour elsewhere would pull the middle towards it.
TMiddle MiddleOf(const TPixels& pixels, TRgbColor colour) {
  TMiddle middle;
  double x = 0, y = 0;
  for (int row = 0; row < pixels.height; ++row)
    for (int column = 0; column < pixels.width; ++column)
      if (Near(pixels.At(column, row), colour, 40)) {
        ++middle.count;
        // Half a pixel leads to the pixel's centre, in the coordinates the shapes use: columns 10
        // and 11 give 10.5 and 11.5, whose mean 11 is the border between them.
        x += column + 0.5;
        y += row + 0.5;
      }
  if (middle.count > 0) middle = {middle.count, x / middle.count, y / middle.count};
  return middle;
}

// Runs act once the modal loop that show starts is running, then closes
// form; act runs inside that loop, as the user's clicks would.
void WhileModal(TForm& form, const std::function<void()>& show, const std::function<void()>& act) {
  // Static because the timer's callback has to be a plain function, and a lambda that captures
  // cannot become one. The pointers lead to the caller's objects, which live on while show blocks.
  // One call at a time can use them.
  static const std::function<void()>* pending = nullptr;
  static TForm* modal = nullptr;
  pending = &act;
  modal = &form;
  ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    // Cleared after act has run, which tells the check after show() that the loop came this far. A
    // failed ASSERT in act leaves act alone, so Close still follows and the test does not hang.
    if (pending) (*pending)();
    pending = nullptr;
    modal->Close();
  });
  // Blocks until the callback closes the form. The timer has no window, so its message is handed
  // to the callback by the message loop that show runs.
  show();
  EXPECT_EQ(pending, nullptr) << "the modal loop never ran";
}

class MapTest : public ::testing::Test {
 protected:
  // Runs once for the suite, so its tests share one application and its two forms. Without a
  // display application_ stays null, and SetUp takes that as the sign to skip.
  static void SetUpTestSuite() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    application_ = new TApplication("kestrane");
    application_->SetTitle("Kestrane");
    application_->CreateForm(ReportForm);
    application_->CreateForm(MapForm);
  }
  // After a skipped suite the pointer is null, which delete accepts.
  static void TearDownTestSuite() {
    delete application_;
    application_ = nullptr;
  }
  // A skip in SetUp keeps the test's body from running, where the forms would be used without
  // having been created.
  void SetUp() override {
    if (!application_) GTEST_SKIP() << "no X display: make windows-test starts one";
  }

  static TApplication* application_;
};

TApplication* MapTest::application_ = nullptr;

// The window's place on the screen, turned into the client coordinates of its parent.
// MapWindowPoints takes the RECT as two points, top left and bottom right, hence the 2.
RECT PlaceInParent(const TControl& control) {
  HWND window = control.Native().Window();
  RECT place;
  ::GetWindowRect(window, &place);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(window), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

LONG_PTR Style(const TControl& control) {
  return ::GetWindowLongPtrW(control.Native().Window(), GWL_STYLE);
}

// Map... waits for a report with logs to draw; the map window has every
// title-bar button and a sizing frame, and in it Enter and Esc work Close.
TEST_F(MapTest, MapWindowAndButtonsStandAsDesigned) {
  const LONG_PTR style = Style(*MapForm);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_THICKFRAME);
  RECT client;
  ::GetClientRect(MapForm->Native().Window(), &client);
  EXPECT_EQ(client.right, 720);
  EXPECT_EQ(client.bottom, 640);
  EXPECT_EQ(MapForm->Caption(), "Map of the logs");
  struct TCase {
    const char* name;
    const TControl* control;
    RECT place;  // left, top, right, bottom
  };
  // The map takes 640 - 41 = 599 rows. Below it the buttons stand from 607 to 632, which leaves 8
  // rows above and 8 below them, and Close ends at 636 + 76 = 712, 8 short of the right edge.
  const TCase cases[] = {
      {"report MapBtn", ReportForm->MapBtn, {8, 346, 8 + 76, 346 + 25}},
      {"MapPaintBox", MapForm->MapPaintBox, {0, 0, 720, 640 - 41}},
      {"map SaveBtn", MapForm->SaveBtn, {8, 607, 8 + 96, 607 + 25}},
      {"map CloseBtn", MapForm->CloseBtn, {636, 607, 636 + 76, 607 + 25}},
  };
  for (const TCase& control : cases) {
    SCOPED_TRACE(control.name);
    const RECT place = PlaceInParent(*control.control);
    EXPECT_EQ(place.left, control.place.left);
    EXPECT_EQ(place.top, control.place.top);
    EXPECT_EQ(place.right, control.place.right);
    EXPECT_EQ(place.bottom, control.place.bottom);
  }
  EXPECT_EQ(ReportForm->MapBtn->Caption(), "&Map...");
  EXPECT_FALSE(ReportForm->MapBtn->Enabled());
  // A button's type is a number in the low bits of the style, not a flag, and BS_PUSHBUTTON is 0.
  // It has to be masked out and compared; a test with & alone would tell nothing.
  EXPECT_EQ(Style(*ReportForm->MapBtn) & BS_TYPEMASK, BS_PUSHBUTTON);
  EXPECT_EQ(MapForm->SaveBtn->Caption(), "&Save Map...");
  EXPECT_TRUE(Style(*MapForm->SaveBtn) & WS_TABSTOP);
  EXPECT_EQ(MapForm->CloseBtn->Caption(), "Close");
  EXPECT_EQ(Style(*MapForm->CloseBtn) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_TRUE(MapForm->CloseBtn->IsCancel());
}

TEST_F(MapTest, ShapesLandWhereTheyArePut) {
  TCanvasForm form;
  // The white ground goes first, since each later shape is drawn over what is there.
  form.Draw = [](TCanvas& canvas) {
    canvas.FillRect({0, 0, 320, 240}, kWhite);
    canvas.FillCircle({60, 60}, 12, kRed);
    canvas.FrameCircle({160, 60}, 20, {kGreen, 3});
    canvas.Line({40, 150}, {200, 150}, {kBlue, 6});
    canvas.FrameRect({240, 120, 60, 40}, {kInk, 2});
    canvas.FillRect({250, 200, 20, 20}, kGreen);
  };
  form.Show();
  const TPixels pixels = Grab(form.Box->Native().Window());
  ASSERT_EQ(pixels.width, 320);
  ASSERT_EQ(pixels.height, 240);
  struct TPixel {
    const char* what;
    int x, y;
    TRgbColor color;
  };
  // The points lie a little to either side of each edge. The disc of radius 12 ends at x = 72 and
  // 48, so 70 is red and 46 white. The line, 6 wide, covers y from 147 to 153 and its round end
  // reaches x = 203. The point 2 across and 3 down from the line's end is about 3.6 away, beyond
  // the end's radius of 3.
  const TPixel expected[] = {
      {"filled circle's centre", 60, 60, kRed},
      {"inside its edge", 60 + 10, 60, kRed},
      {"left of its edge", 60 - 14, 60, kWhite},
      {"below its edge", 60, 60 + 13, kWhite},
      {"hollow circle's middle", 160, 60, kWhite},
      {"its outline, right", 180, 60, kGreen},
      {"its outline, left", 140, 60, kGreen},
      {"its outline, top", 160, 40, kGreen},
      {"line's middle", 120, 150, kBlue},
      {"just off the line", 120, 155, kWhite},
      {"round end beyond its point", 201, 150, kBlue},
      {"past the round end", 205, 150, kWhite},
      {"round end leaves the corner", 202, 153, kWhite},
      {"rectangle's outline", 270, 120, kInk},
      {"inside the outline", 270, 140, kWhite},
      {"filled rectangle", 260, 210, kGreen},
  };
  for (const TPixel& pixel : expected)
    EXPECT_TRUE(Near(pixels.At(pixel.x, pixel.y), pixel.color))
        << pixel.what << ": " << Hex(pixels.At(pixel.x, pixel.y));
  // The disc is round about its centre: as far across as down.
  int left = 60, right = 60, top = 60, bottom = 60;
  while (Near(pixels.At(left - 1, 60), kRed)) --left;
  while (Near(pixels.At(right + 1, 60), kRed)) ++right;
  while (Near(pixels.At(60, top - 1), kRed)) --top;
  while (Near(pixels.At(60, bottom + 1), kRed)) ++bottom;
  EXPECT_EQ(right - left, bottom - top);
  // Pixel right covers up to right + 1. A disc found from 48 to 71 thus spans 48 to 72, with its
  // middle at (48 + 71 + 1) / 2 = 60 and a width of 71 - 48 + 1 = 24, twice the radius.
  EXPECT_LE(std::abs((left + right + 1) / 2.0 - 60), 0.5);
  EXPECT_NEAR(right - left + 1, 24, 1);
  form.Hide();
}

// "HEM" has no part below its baseline: its ink ends on it.
TEST_F(MapTest, TextsStandOnTheirBaselineAtTheirAnchor) {
  TCanvasForm form;
  form.Draw = [](TCanvas& canvas) {
    canvas.FillRect({0, 0, 320, 240}, kWhite);
    canvas.TextOut({160, 50}, "HEM", {24, false}, TAlignment::taLeftJustify, kInk);
    canvas.TextOut({160, 110}, "HEM", {24, false}, TAlignment::taCenter, kInk);
    canvas.TextOut({160, 170}, "HEM", {24, false}, TAlignment::taRightJustify, kInk);
    canvas.TextOut({10, 225}, "SM5XYZ 747 km", {16, false}, TAlignment::taLeftJustify, kInk);
    canvas.TextOut({170, 225}, "SM5XYZ 747 km", {16, true}, TAlignment::taLeftJustify, kInk);
  };
  form.Show();
  const TPixels pixels = Grab(form.Box->Native().Window());
  // Each text has a band of 60 rows to itself. The baselines at 50, 110 and 170 are all 50 rows
  // into their band, so the last row of ink should be 49 in each, whatever the band.
  const TInk start = InkIn(pixels, 0, 60), middle = InkIn(pixels, 60, 120),
             end = InkIn(pixels, 120, 180);
  for (const TInk& ink : {start, middle, end}) {
    EXPECT_GT(ink.count, 60);
    EXPECT_LE(std::abs(ink.bottom % 60 - 49), 1) << ink.bottom;
    EXPECT_GE(ink.bottom - ink.top + 1, 14);
    EXPECT_LE(ink.bottom - ink.top + 1, 20);
    EXPECT_GT(ink.right - ink.left, 30);
  }
  // A letter may leave a little space before its first stroke, so the ink starts at the anchor or
  // up to four pixels after it. At the right end the same holds the other way round, with 159 the
  // last column before the anchor.
  EXPECT_GE(start.left, 160);
  EXPECT_LE(start.left, 164);
  EXPECT_LE(std::abs((middle.left + middle.right) / 2 - 160), 2);
  EXPECT_LE(end.right, 159);
  EXPECT_GE(end.right, 155);
  // Bold is heavier: more ink, its shades of grey added up.
  long regular = 0, bold = 0;
  // These rows hold just the last two texts, whose baseline is 225.
  for (int y = 190; y < 240; ++y)
    for (int x = 0; x < pixels.width; ++x) {
      // Column 165 parts the regular text, which starts at 10, from the bold one, which starts at
      // 170. White adds 0 and black 255, so the ground does not count.
      const TRgbColor pixel = pixels.At(x, y);
      (x < 165 ? regular : bold) += 255 - (pixel.Red + pixel.Green + pixel.Blue) / 3;
    }
  // As much ink as fifty black pixels, so that the comparison below is not one of two empty areas.
  // Bold must then have over a fifth more.
  EXPECT_GT(regular, 50 * 255);
  EXPECT_GT(bold, regular * 6 / 5) << bold << " against " << regular;
  form.Hide();
}

TEST_F(MapTest, SizeableFormsTellTheirSizeAndKeepTheLeastOne) {
  TCanvasForm form(TBorderStyle::bsSizeable);
  form.SetMinClientSize(200, 150);
  std::vector<SIZE> told;
  // Notes the size at the time of the event and makes the box follow it. Without SetBounds the box
  // would keep its first size and the grabs below would not match the form.
  form.SetOnResize([&](TObject*) {
    told.push_back({form.ClientWidth(), form.ClientHeight()});
    form.Box->SetBounds(0, 0, form.ClientWidth(), form.ClientHeight());
  });
  form.Draw = [&form](TCanvas& canvas) {
    const double width = form.Box->Width(), height = form.Box->Height();
    canvas.FillRect({0, 0, width, height}, kWhite);
    canvas.FillCircle({width / 2, height / 2}, 10, kRed);
  };
  HWND window = form.Native().Window();
  // AdjustWindowRectEx needs the window's real styles to work out how much the frame and title bar
  // add to a client area.
  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE));
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);
  EXPECT_EQ(form.ClientWidth(), 320);
  EXPECT_EQ(form.ClientHeight(), 240);
  // Dragging the frame stops at the least size.
  RECT least{0, 0, 200, 150};
  ::AdjustWindowRectEx(&least, style, FALSE, exStyle);
  // The system asks a window for its limits with this message while the frame is dragged; sending
  // it gets the answer without a mouse.
  MINMAXINFO limits{};
  ::SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  // The adjusted rectangle starts left of and above zero, so the size is the difference of its
  // sides and not right or bottom alone.
  EXPECT_EQ(limits.ptMinTrackSize.x, least.right - least.left);
  EXPECT_EQ(limits.ptMinTrackSize.y, least.bottom - least.top);
  form.Show();
  // Once larger than the first 320 by 240 and once smaller, both above the least size, which would
  // otherwise change the result.
  for (const SIZE client : {SIZE{500, 400}, SIZE{240, 180}}) {
    RECT outer{0, 0, client.cx, client.cy};
    ::AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    ::SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                   SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(form.ClientWidth(), client.cx);
    EXPECT_EQ(form.ClientHeight(), client.cy);
    // Has to stop the test here, as back() of an empty vector is undefined.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().cx, client.cx);
    EXPECT_EQ(told.back().cy, client.cy);
    const TPixels pixels = Grab(form.Box->Native().Window());
    EXPECT_EQ(pixels.width, client.cx);
    EXPECT_EQ(pixels.height, client.cy);
    EXPECT_TRUE(Near(pixels.At(client.cx / 2, client.cy / 2), kRed));
    // 14 pixels from the middle is outside the dot's radius of 10. A dot left behind from another
    // size would not pass both checks.
    EXPECT_TRUE(Near(pixels.At(client.cx / 2 + 14, client.cy / 2), kWhite));
  }
  form.Hide();
}

// At its first size, smaller, and maximised: each map is the core's
// picture of the box's size, its ODX's dot where the picture put it.
TEST_F(MapTest, TheMapScalesAndItsOdxLandsWhereTheShapesPutIt) {
  // The folder comes from the build. It is emptied first, so that pictures of an earlier run
  // cannot be taken for this one's.
  const fs::path renderings = KESTRANE_MAP_RENDERINGS;
  fs::remove_all(renderings);
  fs::create_directories(renderings);
  std::ofstream manifest(renderings / "renderings.txt");
  TMapLogs logs;
  // Paths and Logs go by the same index. The second log is read leniently, the first in the
  // reading that ReadMapLog has by default.
  logs.Paths = {test::DataFile("iaru-144.edi"), test::DataFile("lenient-xlog.edi")};
  logs.Logs = {test::ReadMapLog(logs.Paths[0]),
               test::ReadMapLog(logs.Paths[1], test::TReading::Lenient)};
  HWND window = MapForm->Native().Window();
  int checked = 0;
  WhileModal(*MapForm, [&] { MapForm->ShowMap(logs); }, [&] {
    EXPECT_TRUE(::GetWindowLongPtrW(window, GWL_STYLE) & WS_THICKFRAME);
    EXPECT_EQ(MapForm->ClientWidth(), 720);
    EXPECT_EQ(MapForm->ClientHeight(), 640);
    // The order matters: the maximised size comes last, so SetWindowPos works on a window in its
    // normal state and the width checked after the loop is the maximised one.
    for (const char* size : {"first", "smaller", "maximised"}) {
      SCOPED_TRACE(size);
      if (std::string(size) == "smaller")
        ::SetWindowPos(window, nullptr, 0, 0, 500, 460, SWP_NOMOVE | SWP_NOZORDER);
      if (std::string(size) == "maximised") ::SendMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
      const TPaintBox& box = *MapForm->MapPaintBox;
      EXPECT_EQ(box.Width(), MapForm->ClientWidth());
      EXPECT_EQ(box.Height(), MapForm->ClientHeight() - 41);
      EXPECT_EQ(MapForm->CloseBtn->Left() + MapForm->CloseBtn->Width(), MapForm->ClientWidth() - 8);
      const TPixels pixels = Grab(box.Native().Window());
      // An ASSERT leaves just this lambda. The sizes not reached then show in the count of checked
      // ones after the loop has closed.
      ASSERT_EQ(pixels.width, box.Width());
      ASSERT_EQ(pixels.height, box.Height());

      // The picture is planned anew from the window's own map at the box's size, so its
      // coordinates can be compared with the grabbed pixels one to one.
      const TPicture picture = DrawQsoMap(MapForm->Map(), box.Width(), box.Height());
      const TPictureCircle* ring = nullptr;
      const TPictureCircle* dot = nullptr;
      // The last match wins in both cases: the circle with a stroke in the ODX colour is the ring,
      // the circle with a title the dot.
      for (const TPictureShape& shape : picture.Shapes)
        if (const auto* circle = std::get_if<TPictureCircle>(&shape)) {
          if (circle->Stroke && circle->Stroke->Colour == kOdxColour) ring = circle;
          if (!circle->Title.empty()) dot = circle;  // the ODX's, drawn last
        }
      ASSERT_TRUE(ring && dot && dot->Fill);
      ASSERT_EQ(dot->Centre, ring->Centre);
      // The ring lies evenly about its centre, so the mean of its pixels is that centre, whatever
      // colour the middle has.
      const TMiddle odx = MiddleOf(pixels, {kOdxColour.Red, kOdxColour.Green, kOdxColour.Blue});
      EXPECT_GT(odx.count, 20);
      EXPECT_LE(std::abs(odx.x - ring->Centre.X), 1) << odx.x << " against " << ring->Centre.X;
      EXPECT_LE(std::abs(odx.y - ring->Centre.Y), 1) << odx.y << " against " << ring->Centre.Y;
      // The cast cuts the fraction off, which gives the pixel that covers the point: 250.7 lies in
      // column 250. So far inside the dot no edge is blended in, and the colour must match
      // exactly.
      const TRgbColor centre = pixels.At(static_cast<int>(ring->Centre.X),
                                         static_cast<int>(ring->Centre.Y));
      EXPECT_EQ(Hex(centre), Hex({dot->Fill->Red, dot->Fill->Green, dot->Fill->Blue}));

      const std::string name = std::string("map-") + size;
      test::WritePng(renderings / (name + ".png"), pixels.width, pixels.height, pixels.bgrx);
      WritePictureSvg(picture, (renderings / (name + ".svg")).string());
      // One line to a size: the PNG's name, the SVG's name, the ring's colour as six hex digits
      // and its centre in pixels, parted by spaces.
      manifest << name << ".png " << name << ".svg " << Hex({kOdxColour.Red, kOdxColour.Green,
                                                             kOdxColour.Blue})
               << " " << ring->Centre.X << " " << ring->Centre.Y << "\n";
      ++checked;
    }
    EXPECT_GT(MapForm->ClientWidth(), 720);
  });
  // Fails when the loop was left early or never ran, which the checks inside it could not tell.
  EXPECT_EQ(checked, 3);
  EXPECT_FALSE(MapForm->Visible());
}

}  // namespace
}  // namespace kestrane
