// SPDX-License-Identifier: MIT
#include "Form.h"

#include "Application.h"

namespace kestrane {

// Window events reach their handlers here; an error leaves DoShow for its caller, while RunHandler
// catches the others'.
void TForm::DoShow() {
  if (onShow_) onShow_(this);
}

void TForm::DoResize() {
  if (onResize_) RunHandler([this] { onResize_(this); });
}

void TForm::DoDropFiles(const std::vector<std::string>& files) {
  if (onDropFiles_) RunHandler([&] { onDropFiles_(this, files); });
}

}  // namespace kestrane
