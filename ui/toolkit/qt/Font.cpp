// SPDX-License-Identifier: MIT
#include <QStringList>
#include <QWidget>

#include "QtFont.h"
#include "QtText.h"

namespace kestrane {

QFont ToQFont(const TFont& font) {
  QFont result(ToQString(font.name));
  result.setStyleHint(QFont::SansSerif);
  result.setPixelSize(font.height);
  result.setBold(font.bold);
  return result;
}

QPalette::ColorRole ToColorRole(TColor color) {
  switch (color) {
    case TColor::clBtnFace:
      return QPalette::Button;
    case TColor::clBtnText:
      return QPalette::ButtonText;
    case TColor::clWindow:
      return QPalette::Base;
    case TColor::clWindowText:
      return QPalette::Text;
    case TColor::clBlack:
    case TColor::clWhite:
      break;
  }
  return QPalette::NoRole;
}

QColor ToQColor(TColor color, const QPalette& palette) {
  if (IsSystemColor(color)) return palette.color(ToColorRole(color));
  return color == TColor::clWhite ? QColor(Qt::white) : QColor(Qt::black);
}

void ApplyFont(QWidget& widget, const TFont& font) {
  widget.setFont(ToQFont(font));
  if (font.color) {
    QPalette palette = widget.palette();
    const QColor color = ToQColor(*font.color, palette);
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget.setPalette(palette);
  }
}

void RegisterFontSubstitutes() {
  // Narrow faces first: the designed ones are narrower than DejaVu, and the
  // texts were laid out for their widths.
  const QStringList sansSerif = {"Microsoft Sans Serif", "Liberation Sans",
                                 "Arimo", "Nimbus Sans", "Nimbus Sans L",
                                 "FreeSans", "DejaVu Sans"};
  QFont::insertSubstitutions("MS Sans Serif", sansSerif);
  // System is wider, with lines of 16 pixels at a height of 13: a condensed
  // DejaVu keeps its texts inside the fixed label sizes, Nimbus's taller
  // lines would not fit.
  QFont::insertSubstitutions("System", {"DejaVu Sans Condensed", "DejaVu Sans"});
}

}  // namespace kestrane
