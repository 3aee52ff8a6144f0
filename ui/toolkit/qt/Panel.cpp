// SPDX-License-Identifier: MIT
#include <QPainter>
#include <QWidget>

#include "NativeControl.h"
#include "Panel.h"
#include "QtText.h"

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

class TPanelWidget : public QWidget, public TControlLink {
 public:
  TPanelWidget(TPanel& panel, QWidget* parent)
      : QWidget(parent), TControlLink(panel), panel_(panel) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QRect inside = DrawBevel(painter, rect(), panel_.BevelOuter(), panel_.BevelWidth(), palette());
    inside = DrawBevel(painter, inside, panel_.BevelInner(), panel_.BevelWidth(), palette());
    if (!panel_.Caption().empty()) {
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawText(inside, Qt::AlignCenter, ToQString(panel_.Caption()));
    }
  }

 private:
  const TPanel& panel_;
};

}  // namespace

TPanel::TPanel(TWinControl* parent) : TWinControl(parent) {
  SetNative(std::make_unique<TNativeControl>(new TPanelWidget(*this, ParentWidget(parent))));
}

void TPanel::Repaint() { Widget(*this).update(); }

}  // namespace kestrane
