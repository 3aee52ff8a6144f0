#include "Font.h"

#include <QPalette>
#include <QWidget>

namespace kestrane {

QFont ToQFont(const TFont& font) {
  QFont result(font.name);
  result.setStyleHint(QFont::SansSerif);
  result.setPixelSize(font.height);
  result.setBold(font.bold);
  return result;
}

void ApplyFont(QWidget& widget, const TFont& font) {
  widget.setFont(ToQFont(font));
  if (font.color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, *font.color);
    palette.setColor(QPalette::ButtonText, *font.color);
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
