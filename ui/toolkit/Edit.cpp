// SPDX-License-Identifier: MIT
#include "Edit.h"

#include "Application.h"

namespace kestrane {

void TEdit::Change() {
  if (onChange_) RunHandler([this] { onChange_(this); });
}

}  // namespace kestrane
