// SPDX-License-Identifier: MIT
#pragma once

// TPaintBox: a control that its form's code draws, through a canvas, each
// time the platform asks for it: when it is shown, uncovered or resized.
// TCanvas: what that code draws with: rectangles, lines, circles and lines
// of text, in colours given by their red, green and blue. Coordinates are
// pixels as the forms are designed (96 dpi), from the box's top-left
// corner, x to the right and y down, and may fall between pixels; the
// backend scales them for the window's DPI.

#include <cstdint>
#include <functional>
#include <string>

#include "Control.h"
#include "Label.h"

namespace kestrane {

struct TRgbColor {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
};

struct TPointF {
  double X = 0;
  double Y = 0;
};

struct TRectF {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
};

// What outlines and lines are drawn with; its middle runs along the edge.
struct TCanvasPen {
  TRgbColor Color;
  double Width = 1;
};

// The desktop's sans-serif family, at a size in pixels: the height of its
// em, as fonts are sized here everywhere.
struct TCanvasFont {
  int PixelSize = 12;
  bool Bold = false;
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  virtual void FillRect(const TRectF& rect, TRgbColor color) = 0;
  virtual void FrameRect(const TRectF& rect, const TCanvasPen& pen) = 0;
  // A straight line with round ends.
  virtual void Line(TPointF from, TPointF to, const TCanvasPen& pen) = 0;
  virtual void FillCircle(TPointF centre, double radius, TRgbColor color) = 0;
  virtual void FrameCircle(TPointF centre, double radius, const TCanvasPen& pen) = 0;
  // One line of text (UTF-8), its baseline through at; alignment puts its
  // start (taLeftJustify), its middle or its end there, as the font's own
  // metrics measure it.
  virtual void TextOut(TPointF at, const std::string& text, const TCanvasFont& font,
                       TAlignment alignment, TRgbColor color) = 0;
};

class TPaintBox : public TControl {
 public:
  using TPaintEvent = std::function<void(TObject* sender, TCanvas& canvas)>;

  explicit TPaintBox(TWinControl* parent);

  // The handler draws the whole box, over its form's colour. It runs
  // whenever the platform repaints the box, and its canvas is valid only
  // while it runs.
  void SetOnPaint(TPaintEvent handler);
  // Has the box painted again soon, as the handler's picture has changed.
  void Invalidate();

  // The backend's box calls it with a canvas on its window.
  void DoPaint(TCanvas& canvas);

 private:
  TPaintEvent onPaint_;
};

}  // namespace kestrane
