// SPDX-License-Identifier: MIT
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include "NativeControl.h"
#include "PaintBox.h"
#include "QtText.h"

namespace kestrane {

namespace {

// Gives a paint box a canvas to draw on while Qt repaints its widget. Invalidate asks for a
// repaint; Qt later calls paintEvent, which makes a painter and a canvas on the stack and hands
// the canvas to the box's DoPaint, so the canvas must not be kept after that call. Each drawing
// method sets the pen, brush or font it depends on, so the order of drawing calls affects just
// what covers what.
QColor ToQColor(TRgbColor color) { return QColor(color.Red, color.Green, color.Blue); }

QPointF ToQPointF(TPointF point) { return {point.X, point.Y}; }

// QPainter, antialiased, on the box's widget while it paints.
class TQtCanvas final : public TCanvas {
 public:
  explicit TQtCanvas(QPainter& painter) : painter_(painter) {
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  }

  void FillRect(const TRectF& rect, TRgbColor color) override {
    painter_.fillRect(QRectF(rect.Left, rect.Top, rect.Width, rect.Height), ToQColor(color));
  }

  void FrameRect(const TRectF& rect, const TCanvasPen& pen) override {
    // The pen is centred on the rect's edge: with width 2, one unit lies outside and one inside.
    // The mitre join keeps the corners sharp.
    painter_.setPen(QPen(ToQColor(pen.Color), pen.Width, Qt::SolidLine, Qt::SquareCap,
                         Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(rect.Left, rect.Top, rect.Width, rect.Height));
  }

  void Line(TPointF from, TPointF to, const TCanvasPen& pen) override {
    // Round caps reach half the pen's width past both ends: a line from x 10 to 20 with width 4
    // covers 8 to 22.
    painter_.setPen(
        QPen(ToQColor(pen.Color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawLine(ToQPointF(from), ToQPointF(to));
  }

  void FillCircle(TPointF centre, double radius, TRgbColor color) override {
    // Without this, a pen left by an earlier call would outline the circle and make it larger than
    // radius.
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(color));
    painter_.drawEllipse(ToQPointF(centre), radius, radius);
  }

  void FrameCircle(TPointF centre, double radius, const TCanvasPen& pen) override {
    // Centred on the circle: radius 10 with width 2 covers 9 to 11 from the centre.
    painter_.setPen(QPen(ToQColor(pen.Color), pen.Width));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(ToQPointF(centre), radius, radius);
  }

  void TextOut(TPointF at, const std::string& text, const TCanvasFont& font, TAlignment alignment,
               TRgbColor color) override {
    // The desktop's sans-serif, as fontconfig names it, with the hint for
    // a platform without fontconfig.
    QFont face(QStringLiteral("sans-serif"));
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(font.PixelSize);
    face.setBold(font.Bold);
    const QString line = ToQString(text);
    // Depending on the alignment, at.X is the left end, the middle or the right end of the text;
    // at.Y is its baseline.
    double x = at.X;
    if (alignment != TAlignment::taLeftJustify) {
      // Measured for the device being painted on, so that the width fits what is drawn. With at.X
      // 100 and an advance of 40, centred text starts at 80 and right-justified text at 60.
      const double advance = QFontMetricsF(face, painter_.device()).horizontalAdvance(line);
      x -= alignment == TAlignment::taCenter ? advance / 2 : advance;
    }
    painter_.setFont(face);
    painter_.setPen(ToQColor(color));
    painter_.drawText(QPointF(x, at.Y), line);
  }

 private:
  QPainter& painter_;
};

class TPaintWidget : public QWidget, public TControlLink {
 public:
  TPaintWidget(TPaintBox& box, QWidget* parent) : QWidget(parent), TControlLink(box), box_(box) {
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!Attached()) return;
    // Declared before the canvas, which keeps a reference to it; its destructor ends the painting
    // before the event returns.
    QPainter painter(this);
    TQtCanvas canvas(painter);
    box_.DoPaint(canvas);
  }

 private:
  TPaintBox& box_;
};

}  // namespace

TPaintBox::TPaintBox(TWinControl* parent) : TControl(parent) {
  SetNative(std::make_unique<TNativeControl>(new TPaintWidget(*this, ParentWidget(parent))));
}

// Several calls before the next paint event are merged into one repaint.
void TPaintBox::Invalidate() { Native().Widget().update(); }

}  // namespace kestrane
