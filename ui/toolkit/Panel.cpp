// SPDX-License-Identifier: MIT
#include "Panel.h"

// The settings are the same on every platform; each backend draws them in
// Repaint.

namespace kestrane {

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  bevelOuter_ = bevel;
  Repaint();
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
  bevelInner_ = bevel;
  Repaint();
}

void TPanel::SetBevelWidth(int width) {
  bevelWidth_ = width;
  Repaint();
}

void TPanel::SetCaption(const std::string& caption) {
  caption_ = caption;
  Repaint();
}

}  // namespace kestrane
