// SPDX-License-Identifier: MIT
#include "Bevel.h"

// The settings are the same on every platform; each backend draws them in
// Apply.

namespace kestrane {

void TBevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  Apply();
}

void TBevel::SetStyle(TBevelStyle style) {
  style_ = style;
  Apply();
}

}  // namespace kestrane
