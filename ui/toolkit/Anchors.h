// SPDX-License-Identifier: MIT
#pragma once

// Anchors: which edges of its parent a control keeps its distance to when
// the parent changes size, by the user's dragging or by the program. A
// control anchored left and right stretches with its parent, one anchored
// right only moves with the right edge, and one anchored to neither moves
// by half the change, so that a centred control stays centred. The same
// holds for top and bottom.

namespace kestrane {

enum TAnchorKind : unsigned {
  akLeft = 1u << 0,
  akTop = 1u << 1,
  akRight = 1u << 2,
  akBottom = 1u << 3,
};
using TAnchors = unsigned;

// Where every control stays unless told otherwise: fixed to the top-left
// corner.
constexpr TAnchors kDefaultAnchors = akLeft | akTop;

struct TBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const TBounds&, const TBounds&) = default;
};

// The bounds of a control placed at placed, once its parent has grown by
// dWidth and dHeight (shrunk when negative) since. A stretched control
// never becomes narrower or lower than nothing.
TBounds AnchoredBounds(const TBounds& placed, TAnchors anchors, int dWidth, int dHeight);

}  // namespace kestrane
