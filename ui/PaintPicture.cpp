// SPDX-License-Identifier: MIT
#include "PaintPicture.h"

#include <variant>

#include "PaintBox.h"

namespace kestrane {

namespace {

// Draws a picture, given as a list of shapes, on a canvas. PaintPicture hands each shape to one
// TShapePainter, whose overload for that shape's type makes the canvas calls. The small functions
// before it turn the picture's colours, points, strokes and anchors into the canvas's own types.
TRgbColor ToRgb(TColour colour) { return {colour.Red, colour.Green, colour.Blue}; }

TPointF ToPoint(TPicturePoint point) { return {point.X, point.Y}; }

TCanvasPen ToPen(const TStroke& stroke) { return {ToRgb(stroke.Colour), stroke.Width}; }

TAlignment ToAlignment(TTextAnchor anchor) {
  switch (anchor) {
    case TTextAnchor::Middle:
      return TAlignment::taCenter;
    case TTextAnchor::End:
      return TAlignment::taRightJustify;
    case TTextAnchor::Start:
      break;
  }
  return TAlignment::taLeftJustify;
}

class TShapePainter {
 public:
  explicit TShapePainter(TCanvas& canvas) : canvas_(canvas) {}

  void operator()(const TPictureBox& box) const {
    const TRectF rect{box.TopLeft.X, box.TopLeft.Y, box.Width, box.Height};
    // Fill and stroke are each optional. The fill goes first, as it would otherwise cover the
    // inner part of the frame.
    if (box.Fill) canvas_.FillRect(rect, ToRgb(*box.Fill));
    if (box.Stroke) canvas_.FrameRect(rect, ToPen(*box.Stroke));
  }

  void operator()(const TPictureLine& line) const {
    canvas_.Line(ToPoint(line.From), ToPoint(line.To), ToPen(line.Stroke));
  }

  void operator()(const TPictureCircle& circle) const {
    if (circle.Fill) canvas_.FillCircle(ToPoint(circle.Centre), circle.Radius, ToRgb(*circle.Fill));
    if (circle.Stroke)
      canvas_.FrameCircle(ToPoint(circle.Centre), circle.Radius, ToPen(*circle.Stroke));
  }

  void operator()(const TPictureText& text) const {
    canvas_.TextOut(ToPoint(text.At), text.Text, {text.PixelSize, text.Bold},
                    ToAlignment(text.Anchor), ToRgb(text.Colour));
  }

 private:
  // Borrowed: the canvas must outlive the painter.
  TCanvas& canvas_;
};

}  // namespace

void PaintPicture(const TPicture& picture, TCanvas& canvas) {
  const TShapePainter painter(canvas);
  // Shapes are drawn in list order, so a later one lies over an earlier one. A shape type without
  // an overload in TShapePainter does not compile.
  for (const TPictureShape& shape : picture.Shapes) std::visit(painter, shape);
}

}  // namespace kestrane
