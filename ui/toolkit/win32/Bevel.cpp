// SPDX-License-Identifier: MIT
#include "Bevel.h"
#include "NativeControl.h"

namespace kestrane {

TBevel::TBevel(TWinControl* parent) : TControl(parent) {
  // Drawn behind other controls, and no input reaches it.
  SetNative(std::make_unique<TNativeControl>(
      *this, CreateChild(*this, parent, kPaintedClass, WS_DISABLED, WS_EX_TRANSPARENT)));
  Native().paint = [this](HDC dc, const RECT& client) {
    RECT edge = client;
    const bool lowered = style_ == TBevelStyle::bsLowered;
    // A frame is an etched line (a groove when lowered, a ridge when
    // raised); a box is a whole sunken or raised edge.
    const UINT kind = shape_ == TBevelShape::bsFrame ? (lowered ? EDGE_ETCHED : EDGE_BUMP)
                                                     : (lowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER);
    ::DrawEdge(dc, &edge, kind, BF_RECT);
  };
  Apply();
}

void TBevel::Apply() { ::InvalidateRect(Native().Window(), nullptr, TRUE); }

}  // namespace kestrane
