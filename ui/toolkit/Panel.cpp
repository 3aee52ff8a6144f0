#include "Panel.h"

#include <QPainter>

namespace kestrane {

namespace {

// Draws one bevel of the given width just inside rect and returns the rect
// that is left inside it. A lowered bevel is dark at the top and left and
// light at the bottom and right, a raised one the other way round.
QRect DrawBevel(QPainter& painter, QRect rect, TPanelBevel bevel, int width,
                const QPalette& palette) {
  if (bevel == TPanelBevel::bvNone) return rect;
  const QColor light = palette.color(QPalette::Light);
  const QColor dark = palette.color(QPalette::Dark);
  const QColor& topLeft = bevel == TPanelBevel::bvLowered ? dark : light;
  const QColor& bottomRight = bevel == TPanelBevel::bvLowered ? light : dark;
  for (int i = 0; i < width; ++i) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight() - QPoint(1, 0));
    painter.drawLine(rect.topLeft(), rect.bottomLeft() - QPoint(0, 1));
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    rect.adjust(1, 1, -1, -1);
  }
  return rect;
}

}  // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent) {}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  bevelOuter_ = bevel;
  update();
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
  bevelInner_ = bevel;
  update();
}

void TPanel::SetBevelWidth(int width) {
  bevelWidth_ = width;
  update();
}

void TPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect inside = DrawBevel(painter, rect(), bevelOuter_, bevelWidth_, palette());
  inside = DrawBevel(painter, inside, bevelInner_, bevelWidth_, palette());
  if (!caption_.isEmpty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inside, Qt::AlignCenter, caption_);
  }
}

}  // namespace kestrane
