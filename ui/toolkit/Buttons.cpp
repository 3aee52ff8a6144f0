// SPDX-License-Identifier: MIT
#include "Buttons.h"

#include "Application.h"

namespace kestrane {

// A click runs the handler first, so a modal result set there still counts when the form at the
// top of the parent chain is ended.
void TBitBtn::Click() {
  if (onClick_) RunHandler([this] { onClick_(this); });
  if (modalResult_ == mrNone) return;
  TWinControl* window = Parent();
  while (window && window->Parent()) window = window->Parent();
  if (auto* form = dynamic_cast<TForm*>(window)) form->EndModal(modalResult_);
}

void TBitBtn::MouseMove(TShiftState shift, int x, int y) {
  if (onMouseMove_) RunHandler([&] { onMouseMove_(this, shift, x, y); });
}

}  // namespace kestrane
