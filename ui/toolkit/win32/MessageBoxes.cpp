// SPDX-License-Identifier: MIT
#include "MessageBoxes.h"
#include "Win32Form.h"
#include "Win32Handles.h"
#include "Win32Text.h"

namespace kestrane {

namespace {

// Task-modal: every window of the program waits, as for a modal form.
void ShowBox(const std::wstring& caption, const std::wstring& text, UINT icon) {
  ::MessageBoxW(OwnerWindow(), text.c_str(), caption.c_str(),
                MB_OK | icon | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace

void ShowErrorBox(const std::string& caption, std::string_view message) {
  ShowBox(ToWide(caption), FromNative(message), MB_ICONSTOP);
}

void ShowInvalidFileBox(std::string_view message) {
  ShowBox(L"Error", FromNative(message), MB_ICONERROR);
}

}  // namespace kestrane
