// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include <commctrl.h>

#include <stdexcept>

#include "Application.h"
#include "NativeControl.h"
#include "Win32Api.h"
#include "Win32Form.h"

namespace kestrane {

namespace {

constexpr wchar_t kApplicationClass[] = L"KestraneApplication";
HWND applicationWindow = nullptr;
// The main form was hidden as the program was minimised.
bool mainHidden = false;

HWND MainWindow() {
  TForm* main = Application ? Application->MainForm() : nullptr;
  return main ? main->Native().Window() : nullptr;
}

// The application's window stands for the program on the task bar, under
// the application's title; the windows it owns, the main form first, have no
// button of their own. It is never seen itself: it has no size.
LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // Clicked on the task bar: the program's own window takes over.
      if (LOWORD(wParam) != WA_INACTIVE && MainWindow() && ::IsWindowVisible(MainWindow())) {
        ::SetActiveWindow(::GetLastActivePopup(MainWindow()));
        return 0;
      }
      break;
    case WM_SIZE:
      // Restored from the task bar: the main form comes back with it.
      if (wParam != SIZE_MINIMIZED && mainHidden) {
        mainHidden = false;
        if (HWND main = MainWindow()) {
          ::ShowWindow(main, SW_SHOW);
          ::SetActiveWindow(main);
        }
      }
      break;
    case WM_CLOSE:
      if (HWND main = MainWindow()) ::PostMessageW(main, WM_CLOSE, 0, 0);
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND ApplicationWindow() { return applicationWindow; }

void MinimiseApplication() {
  HWND main = MainWindow();
  if (!applicationWindow || !main) return;
  ::ShowWindow(applicationWindow, SW_MINIMIZE);
  ::ShowWindow(main, SW_HIDE);
  mainHidden = true;
}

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

    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW application{};
    application.cbSize = sizeof application;
    application.lpfnWndProc = ApplicationProc;
    application.hInstance = instance;
    application.hIcon = static_cast<HICON>(::LoadImageW(
        instance, L"KESTRANE", IMAGE_ICON, ::GetSystemMetrics(SM_CXICON),
        ::GetSystemMetrics(SM_CYICON), LR_SHARED));
    application.hIconSm = static_cast<HICON>(::LoadImageW(
        instance, L"KESTRANE", IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
        ::GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    application.lpszClassName = kApplicationClass;
    ::RegisterClassExW(&application);
    window = TWindowHandle(::CreateWindowExW(
        0, kApplicationClass, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0,
        0, nullptr, nullptr, instance, nullptr));
    if (!window) throw std::runtime_error("The application's window could not be made");
    applicationWindow = window.Get();
  }
  ~TNativeApplication() { applicationWindow = nullptr; }

  TWindowHandle window;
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
  HWND window = native_->window.Get();
  ::SetWindowTextW(window, ToWide(title_).c_str());
  // Centred, as Windows would place a task-bar window's minimised frame.
  ::SetWindowPos(window, nullptr, ::GetSystemMetrics(SM_CXSCREEN) / 2,
                 ::GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
  ::ShowWindow(window, SW_SHOWNOACTIVATE);
  mainForm_->Show();
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (RunShortCut(message) || RunLabelAccessKey(message)) continue;
    // Tab, Enter, Esc and access keys move about the active form.
    HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
    if (root && ControlOf(root) && ::IsDialogMessageW(root, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace kestrane
