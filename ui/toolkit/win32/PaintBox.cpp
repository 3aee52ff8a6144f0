// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include "NativeControl.h"
#include "PaintBox.h"
#include "Win32Api.h"
#include "Win32Font.h"
#include "Win32Form.h"

namespace kestrane {

namespace {

constexpr wchar_t kPaintBoxClass[] = L"KestranePaintBox";

BOOL DeletePen(HPEN pen) { return ::DeleteObject(pen); }
using TPenHandle = TOwnedHandle<HPEN, DeletePen>;
using TDcHandle = TOwnedHandle<HDC, ::DeleteDC>;

// An object selected into a device context until the end of its scope.
class TSelection {
 public:
  TSelection(HDC dc, HGDIOBJ object) : dc_(dc), before_(::SelectObject(dc, object)) {}
  ~TSelection() { ::SelectObject(dc_, before_); }
  TSelection(const TSelection&) = delete;
  TSelection& operator=(const TSelection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ before_;
};

COLORREF ToColorRef(TRgbColor color) { return RGB(color.Red, color.Green, color.Blue); }

// GDI on a device context, its coordinates scaled from designed pixels to
// the window's DPI.
class TGdiCanvas final : public TCanvas {
 public:
  TGdiCanvas(HDC dc, int dpi) : dc_(dc), scale_(dpi / 96.0) {
    ::SetBkMode(dc_, TRANSPARENT);
  }

  void FillRect(const TRectF& rect, TRgbColor color) override {
    const RECT area{X(rect.Left), Y(rect.Top), X(rect.Left + rect.Width),
                    Y(rect.Top + rect.Height)};
    const TBrushHandle brush(::CreateSolidBrush(ToColorRef(color)));
    ::FillRect(dc_, &area, brush.Get());
  }

  void FrameRect(const TRectF& rect, const TCanvasPen& pen) override {
    const TPenHandle outline = Pen(pen, PS_ENDCAP_SQUARE | PS_JOIN_MITER);
    const TSelection penIn(dc_, outline.Get());
    const TSelection brushIn(dc_, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(dc_, X(rect.Left), Y(rect.Top), X(rect.Left + rect.Width),
                Y(rect.Top + rect.Height));
  }

  void Line(TPointF from, TPointF to, const TCanvasPen& pen) override {
    const TPenHandle line = Pen(pen, PS_ENDCAP_ROUND | PS_JOIN_ROUND);
    const TSelection penIn(dc_, line.Get());
    ::MoveToEx(dc_, X(from.X), Y(from.Y), nullptr);
    ::LineTo(dc_, X(to.X), Y(to.Y));
  }

  // Circles are filled as polygons of many corners rather than drawn by
  // Ellipse: its edge lies where the rounded corners of its bounding box
  // and, for an outline, the pen's whole pixels put it, so that small
  // circles come out a pixel off their centre and not round.
  void FillCircle(TPointF centre, double radius, TRgbColor color) override {
    const std::vector<POINT> disc = CirclePoints(centre, radius);
    FillPolygons(disc, {static_cast<INT>(disc.size())}, color);
  }

  // The ring between the circles half the pen's width inside and outside.
  void FrameCircle(TPointF centre, double radius, const TCanvasPen& pen) override {
    std::vector<POINT> ring = CirclePoints(centre, radius + pen.Width / 2);
    const auto outer = static_cast<INT>(ring.size());
    const double inner = radius - pen.Width / 2;
    if (inner * scale_ < 0.5) {
      FillPolygons(ring, {outer}, pen.Color);
      return;
    }
    const std::vector<POINT> hole = CirclePoints(centre, inner);
    ring.insert(ring.end(), hole.begin(), hole.end());
    FillPolygons(ring, {outer, static_cast<INT>(hole.size())}, pen.Color);
  }

  void TextOut(TPointF at, const std::string& text, const TCanvasFont& font, TAlignment alignment,
               TRgbColor color) override {
    const TSelection fontIn(dc_, Font(font));
    UINT align = TA_BASELINE | TA_NOUPDATECP;
    align |= alignment == TAlignment::taCenter         ? TA_CENTER
             : alignment == TAlignment::taRightJustify ? TA_RIGHT
                                                       : TA_LEFT;
    ::SetTextAlign(dc_, align);
    ::SetTextColor(dc_, ToColorRef(color));
    const std::wstring line = ToWide(text);
    ::TextOutW(dc_, X(at.X), Y(at.Y), line.c_str(), static_cast<int>(line.size()));
  }

 private:
  int X(double x) const { return static_cast<int>(std::lround(x * scale_)); }
  int Y(double y) const { return X(y); }

  // The corners of a polygon that draws the circle: one about every two
  // pixels of its edge, at least sixteen; more, on whole pixels, would
  // make its edge jagged.
  std::vector<POINT> CirclePoints(TPointF centre, double radius) const {
    const double pixels = radius * scale_;
    const int corners = std::clamp(static_cast<int>(std::ceil(std::numbers::pi * pixels)), 16, 720);
    std::vector<POINT> points;
    points.reserve(static_cast<size_t>(corners));
    for (int i = 0; i < corners; ++i) {
      const double angle = 2 * std::numbers::pi * i / corners;
      points.push_back({X(centre.X + radius * std::cos(angle)), Y(centre.Y + radius * std::sin(angle))});
    }
    return points;
  }

  // Fills the polygons of points, counts corners each, where an odd number
  // of them cover a pixel: a ring is its outer circle and its hole.
  void FillPolygons(const std::vector<POINT>& points, const std::vector<INT>& counts,
                    TRgbColor color) {
    const TBrushHandle brush(::CreateSolidBrush(ToColorRef(color)));
    const TSelection brushIn(dc_, brush.Get());
    const TSelection penIn(dc_, ::GetStockObject(NULL_PEN));
    ::SetPolyFillMode(dc_, ALTERNATE);
    ::PolyPolygon(dc_, points.data(), counts.data(), static_cast<int>(counts.size()));
  }

  TPenHandle Pen(const TCanvasPen& pen, DWORD ends) const {
    const LOGBRUSH brush{BS_SOLID, ToColorRef(pen.Color), 0};
    const auto width = static_cast<DWORD>(std::max(1L, std::lround(pen.Width * scale_)));
    return TPenHandle(::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | ends, width, &brush, 0, nullptr));
  }

  // The desktop's sans-serif at a size, made once for each paint.
  HFONT Font(const TCanvasFont& font) {
    const std::pair key{font.PixelSize, font.Bold};
    auto made = fonts_.find(key);
    if (made == fonts_.end()) {
      LOGFONTW face{};
      face.lfHeight = -std::max(1, X(font.PixelSize));
      face.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
      face.lfCharSet = DEFAULT_CHARSET;
      face.lfQuality = CLEARTYPE_QUALITY;
      // No face: the font mapper takes the system's sans-serif.
      face.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
      made = fonts_.emplace(key, TFontHandle(::CreateFontIndirectW(&face))).first;
    }
    return made->second.Get();
  }

  HDC dc_;
  double scale_;
  std::map<std::pair<int, bool>, TFontHandle> fonts_;
};

// Paints the box into a bitmap first, which then goes to the screen at
// once: a map drawn shape by shape would flicker as it is resized.
void Paint(HWND window, TPaintBox& box) {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(window, &paint);
  RECT client;
  ::GetClientRect(window, &client);
  if (client.right > 0 && client.bottom > 0) {
    const TDcHandle memory(::CreateCompatibleDC(dc));
    const TBitmapHandle bitmap(::CreateCompatibleBitmap(dc, client.right, client.bottom));
    if (memory && bitmap) {
      const TSelection bitmapIn(memory.Get(), bitmap.Get());
      const TForm* form = FormOf(box);
      ::FillRect(memory.Get(), &client,
                 StockBrush(form ? NativeForm(*form).color : TColor::clBtnFace));
      {
        TGdiCanvas canvas(memory.Get(), WindowDpi(window));
        box.DoPaint(canvas);
      }
      ::BitBlt(dc, 0, 0, client.right, client.bottom, memory.Get(), 0, 0, SRCCOPY);
    }
  }
  ::EndPaint(window, &paint);
}

LRESULT CALLBACK PaintBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* box = dynamic_cast<TPaintBox*>(ControlOf(window));
  switch (message) {
    case WM_PAINT:
      if (!box) break;
      Paint(window, *box);
      return 0;
    case WM_ERASEBKGND:
      // The paint covers every pixel.
      return 1;
    case WM_NCHITTEST:
      // No input: the pointer reaches the form.
      return HTTRANSPARENT;
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// Repainted whole whenever its size changes, as the picture scales with it.
void RegisterPaintBoxClass() {
  static const bool registered = [] {
    WNDCLASSEXW paintBox{};
    paintBox.cbSize = sizeof paintBox;
    paintBox.style = CS_HREDRAW | CS_VREDRAW;
    paintBox.lpfnWndProc = PaintBoxProc;
    paintBox.hInstance = ::GetModuleHandleW(nullptr);
    paintBox.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    paintBox.lpszClassName = kPaintBoxClass;
    return ::RegisterClassExW(&paintBox) != 0;
  }();
  if (!registered) throw std::runtime_error("The paint box's window class could not be registered");
}

}  // namespace

TPaintBox::TPaintBox(TWinControl* parent) : TControl(parent) {
  RegisterPaintBoxClass();
  SetNative(std::make_unique<TNativeControl>(*this, CreateChild(*this, parent, kPaintBoxClass, 0)));
}

void TPaintBox::Invalidate() { ::InvalidateRect(Native().Window(), nullptr, FALSE); }

}  // namespace kestrane
