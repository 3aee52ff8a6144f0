// SPDX-License-Identifier: MIT
#pragma once

// TBevel: a frame drawn behind other controls; it takes no focus and no
// input.

#include "Control.h"

namespace kestrane {

enum class TBevelShape { bsBox, bsFrame };
enum class TBevelStyle { bsLowered, bsRaised };

class TBevel : public TControl {
 public:
  explicit TBevel(TWinControl* parent);

  void SetShape(TBevelShape shape);
  TBevelShape Shape() const { return shape_; }
  void SetStyle(TBevelStyle style);
  TBevelStyle Style() const { return style_; }

 private:
  void Apply();

  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

}  // namespace kestrane
