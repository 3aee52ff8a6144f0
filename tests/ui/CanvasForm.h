// SPDX-License-Identifier: MIT
#pragma once

// What the paint box tests of both toolkits draw on: a form that holds
// nothing but a paint box filling it, and the colours they draw in.

#include <functional>

#include "Form.h"
#include "PaintBox.h"

namespace kestrane::test {

inline constexpr TRgbColor kWhite{255, 255, 255};
inline constexpr TRgbColor kRed{200, 0, 40};
inline constexpr TRgbColor kBlue{0, 114, 178};
inline constexpr TRgbColor kGreen{0, 158, 115};
inline constexpr TRgbColor kInk{20, 24, 28};

class TCanvasForm : public TForm {
 public:
  explicit TCanvasForm(TBorderStyle style = TBorderStyle::bsDialog) {
    SetBorderStyle(style);
    SetClientSize(320, 240);
    Box = new TPaintBox(this);
    Box->SetBounds(0, 0, 320, 240);
    Box->SetOnPaint([this](TObject*, TCanvas& canvas) {
      ++Paints;
      if (Draw) Draw(canvas);
    });
  }

  TPaintBox* Box;
  std::function<void(TCanvas&)> Draw;
  int Paints = 0;
};

}  // namespace kestrane::test
