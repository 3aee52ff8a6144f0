// SPDX-License-Identifier: MIT
#pragma once

// The program's two message boxes: the application's error box and the
// invalid-file box. Both are modal and centred on the screen, and return
// when the user has closed them. Their messages come in the bytes of the
// system's code page, as the conversion core writes them (paths included).

#include <string>
#include <string_view>

namespace kestrane {

// The application's error box: caption (UTF-8), message, stop icon, one OK
// button.
void ShowErrorBox(const std::string& caption, std::string_view message);

// The invalid-file box: caption "Error", error icon, the message wrapped at
// most half the screen wide, one default "OK" button that Esc works too.
// The conversion core's invalid-file report.
void ShowInvalidFileBox(std::string_view message);

}  // namespace kestrane
