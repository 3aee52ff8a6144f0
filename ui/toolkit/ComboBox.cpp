// SPDX-License-Identifier: MIT
#include "ComboBox.h"

#include "Application.h"

namespace kestrane {

void TComboBox::Change() {
  if (onChange_) RunHandler([this] { onChange_(this); });
}

}  // namespace kestrane
