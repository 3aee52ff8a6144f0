// SPDX-License-Identifier: MIT
#pragma once

// What each backend gives the toolkit's shared code: the platform's rules
// for characters and its file dialog.

namespace kestrane {

class TFileDialog;

// By the platform's character tables, so that access keys follow the
// desktop's idea of a letter.
bool IsLetterOrDigit(char32_t character);
char32_t UpperCase(char32_t character);

// Shows the platform's file dialog set up from dialog's settings; on
// confirmation calls dialog.Confirm with the chosen paths and returns true.
bool RunPlatformFileDialog(TFileDialog& dialog);

}  // namespace kestrane
