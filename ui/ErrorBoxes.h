// SPDX-License-Identifier: MIT
#pragma once

// The conversion's stops as the desktop program shows them, between the
// toolkit's message box and the core's errors: the invalid-file box, and
// the handler that the application gives every error leaving a command.

#include <exception>
#include <string_view>

namespace kestrane {

// The invalid-file box: caption "Error", the message, one OK button.
void ShowInvalidFileBox(std::string_view message);

// The application's OnException. The silent stop ends a run whose error has
// been shown already, and shows nothing; any other error goes to the
// application's error box, its message with the full stop that ErrorBoxText
// adds. The message is the stop's diagnostic's text, whole and with its
// control bytes visible (MessageText): none reaches the box as a C string.
void AppException(std::exception_ptr error);

}  // namespace kestrane
