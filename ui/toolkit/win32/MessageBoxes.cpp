// SPDX-License-Identifier: MIT
#include "MessageBoxes.h"
#include "Win32Api.h"
#include "Win32Form.h"
#include "Win32Handles.h"

namespace kestrane {

// Task-modal: every window of the program waits, as for a modal form.
void ShowErrorBox(const std::string& caption, std::string_view message) {
  ::MessageBoxW(OwnerWindow(), MessageToWide(message).c_str(), ToWide(caption).c_str(),
                MB_OK | MB_ICONSTOP | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace kestrane
