// SPDX-License-Identifier: MIT
#include "Application.h"

#include "MessageBoxes.h"

namespace kestrane {

// RunHandler catches whatever a handler throws and passes it on through Application, which must
// point at the object by then.
TApplication* Application = nullptr;

void TApplication::HandleException(std::exception_ptr error) {
  if (onException_) {
    onException_(error);
    return;
  }
  try {
    // An exception_ptr reveals its type only when rethrown.
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    ShowErrorBox(title_, exception.what());
  }
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    Application->HandleException(std::current_exception());
  }
}

}  // namespace kestrane
