// SPDX-License-Identifier: MIT
#pragma once

// The glyphs of the OK and Cancel buttons: a green tick and a red cross,
// drawn at the window's DPI.

#include "Buttons.h"
#include "Win32Handles.h"

namespace kestrane {

// The glyph of a button of that kind (bkOK or bkCancel), 16 designed pixels
// square; the backend keeps it.
HICON ButtonGlyph(TBitBtnKind kind, int dpi);

}  // namespace kestrane
