// SPDX-License-Identifier: MIT
#pragma once

// Toolkit fonts and colours as GDI draws them.

#include "Color.h"
#include "Font.h"
#include "Win32Handles.h"

namespace kestrane {

// The font at a DPI; designed faces missing on Windows are replaced.
TFontHandle CreateFontFor(const TFont& font, int dpi);
COLORREF ToColorRef(TColor color);
// A brush that the system or GDI keeps: never to be deleted.
HBRUSH StockBrush(TColor color);

}  // namespace kestrane
