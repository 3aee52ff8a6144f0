// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Errors.h"
#include "MessageBoxes.h"

namespace kestrane {

TApplication* Application = nullptr;

void TApplication::HandleException(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const TSilentStop&) {
  } catch (const std::exception& exception) {
    ShowErrorBox(title_, ErrorBoxText(exception.what()));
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
