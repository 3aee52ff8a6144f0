// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include <commctrl.h>

#include "Application.h"
#include "NativeControl.h"
#include "Win32Form.h"

namespace kestrane {

class TNativeApplication {
 public:
  TNativeApplication() {
    // The manifest asks for Common Controls 6 and per-monitor DPI; the
    // classes are registered before the first control is made.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    ::InitCommonControlsEx(&controls);
    RegisterWindowClasses();
  }
};

TApplication::TApplication(const char*) : native_(std::make_unique<TNativeApplication>()) {
  Application = this;
}

TApplication::~TApplication() {
  forms_.clear();
  for (const auto& clear : instances_) clear();
  Application = nullptr;
}

void TApplication::Run() {
  if (!mainForm_) return;
  mainForm_->Show();
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (RunShortCut(message)) continue;
    // Tab, Enter, Esc and access keys move about the active form.
    HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
    if (root && ControlOf(root) && ::IsDialogMessageW(root, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace kestrane
