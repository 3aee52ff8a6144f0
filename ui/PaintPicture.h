// SPDX-License-Identifier: MIT
#pragma once

// A picture of the core's shapes (Picture.h) on a toolkit canvas.

#include "Picture.h"

namespace kestrane {

class TCanvas;

// Draws picture's shapes on canvas in their order, a picture unit to a
// canvas pixel. A circle's title is not drawn: it names what the circle
// stands for.
void PaintPicture(const TPicture& picture, TCanvas& canvas);

}  // namespace kestrane
