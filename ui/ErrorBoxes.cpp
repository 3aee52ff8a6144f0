// SPDX-License-Identifier: MIT
#include "ErrorBoxes.h"

#include "Application.h"
#include "Errors.h"
#include "MessageBoxes.h"
#include "MessageLines.h"

namespace kestrane {

// Shows errors in message boxes, either a ready message under a fixed caption or a caught
// exception that AppException rethrows to sort it by type, from the silent stop to any
// std::exception.
void ShowInvalidFileBox(std::string_view message) { ShowErrorBox("Error", message); }

void AppException(std::exception_ptr error) {
  try {
    // The rethrow brings back the exception's own type for the handlers below; error must not be
    // null.
    std::rethrow_exception(error);
  } catch (const TSilentStop&) {
  } catch (const TStopError& stop) {
    ShowErrorBox(Application->Title(), ErrorBoxText(MessageText(stop.Diagnostic())));
  } catch (const std::exception& exception) {
    ShowErrorBox(Application->Title(), ErrorBoxText(MessageText(UnforeseenStop(exception))));
  }
}

}  // namespace kestrane
