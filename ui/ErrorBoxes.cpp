// SPDX-License-Identifier: MIT
#include "ErrorBoxes.h"

#include "Application.h"
#include "Errors.h"
#include "MessageBoxes.h"

namespace kestrane {

void ShowInvalidFileBox(std::string_view message) { ShowErrorBox("Error", message); }

void AppException(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const TSilentStop&) {
  } catch (const std::exception& exception) {
    ShowErrorBox(Application->Title(), ErrorBoxText(exception.what()));
  }
}

}  // namespace kestrane
