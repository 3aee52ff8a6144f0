// SPDX-License-Identifier: MIT
#pragma once

// Toolkit fonts and colours as Qt draws them.

#include <QColor>
#include <QFont>
#include <QPalette>

#include "Color.h"
#include "Font.h"

class QWidget;

namespace kestrane {

QFont ToQFont(const TFont& font);

// The palette role of a system colour; QPalette::NoRole for a fixed one.
QPalette::ColorRole ToColorRole(TColor color);
QColor ToQColor(TColor color, const QPalette& palette);

// Sets the font, and its colour if it has one, on a widget and so on the
// children that do not set their own.
void ApplyFont(QWidget& widget, const TFont& font);

// Registers the stand-ins for the designed faces; the application object
// calls it once.
void RegisterFontSubstitutes();

}  // namespace kestrane
