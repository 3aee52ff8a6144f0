// SPDX-License-Identifier: MIT
#pragma once

// The glyphs of the OK and Cancel buttons: a green tick and a red cross,
// drawn at the window's DPI.

#include "Win32Handles.h"

#include <commctrl.h>

#include "Buttons.h"

namespace kestrane {

// The glyph of a button of that kind (bkOK or bkCancel), 16 designed pixels
// square; the backend keeps it.
HICON ButtonGlyph(TBitBtnKind kind, int dpi);
// The same glyph in an image list of its own, for a button that places it.
HIMAGELIST GlyphList(TBitBtnKind kind, int dpi);

}  // namespace kestrane
