// SPDX-License-Identifier: MIT
#include "Anchors.h"

#include <algorithm>

namespace kestrane {

namespace {

// One axis: the start and length of the control along it.
void Anchor(int& start, int& length, bool nearEdge, bool farEdge, int change) {
  if (nearEdge && farEdge) {
    length = std::max(0, length + change);
  } else if (farEdge) {
    start += change;
  } else if (!nearEdge) {
    start += change / 2;
  }
}

}  // namespace

TBounds AnchoredBounds(const TBounds& placed, TAnchors anchors, int dWidth, int dHeight) {
  TBounds bounds = placed;
  Anchor(bounds.left, bounds.width, anchors & akLeft, anchors & akRight, dWidth);
  Anchor(bounds.top, bounds.height, anchors & akTop, anchors & akBottom, dHeight);
  return bounds;
}

}  // namespace kestrane
