#pragma once

// Fonts as the windows are designed with them: a face name and a character
// height in pixels. Faces of other desktops that this one lacks ("MS Sans
// Serif", "System") are drawn with the closest sans-serif installed.

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>
#include <utility>

class QWidget;

namespace kestrane {

struct TFont {
  TFont(QString faceName, int pixelHeight, bool isBold = false,
        std::optional<QColor> textColor = std::nullopt)
      : name(std::move(faceName)), height(pixelHeight), bold(isBold), color(textColor) {}

  QString name;
  int height;  // pixels
  bool bold;
  std::optional<QColor> color;  // none: the palette's window-text colour
};

QFont ToQFont(const TFont& font);

// Sets the font, and its colour if it has one, on a widget and so on the
// children that do not set their own.
void ApplyFont(QWidget& widget, const TFont& font);

// Registers the stand-ins for the designed faces; the application object
// calls it once.
void RegisterFontSubstitutes();

}  // namespace kestrane
