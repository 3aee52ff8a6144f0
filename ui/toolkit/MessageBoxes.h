// SPDX-License-Identifier: MIT
#pragma once

// The message box: modal, centred on the screen, it returns when the user
// has closed it. Texts are UTF-8. A message may quote bytes of a file as
// they stand, which need not be UTF-8: Qt shows such a byte as U+FFFD, the
// Win32 backend takes a message that is not UTF-8 in the system's code page.

#include <string>
#include <string_view>

namespace kestrane {

// Caption, the message word-wrapped at most half the screen wide, the stop
// icon, one default OK button that Esc works too. The application's error
// box is this box captioned with the application's title.
void ShowErrorBox(const std::string& caption, std::string_view message);

}  // namespace kestrane
