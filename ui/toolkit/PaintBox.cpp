// SPDX-License-Identifier: MIT
#include "PaintBox.h"

#include "Application.h"

namespace kestrane {

// Keeps the handler for DoPaint, which draws nothing while it is empty, and requests a repaint.
void TPaintBox::SetOnPaint(TPaintEvent handler) {
  onPaint_ = std::move(handler);
  Invalidate();
}

void TPaintBox::DoPaint(TCanvas& canvas) {
  if (onPaint_) RunHandler([&] { onPaint_(this, canvas); });
}

}  // namespace kestrane
