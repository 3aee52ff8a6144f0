// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include <commctrl.h>

#include "Application.h"
#include "NativeControl.h"
#include "Win32Font.h"
#include "Win32Form.h"

namespace kestrane {

namespace {

// Ties toolkit controls to their windows and keeps place, font and state in step. A control's
// constructor makes a window with CreateChild and hands it over through SetNative; TNativeControl
// stores the control's address in the window's user data, where ControlOf finds it for window
// procedures. Bounds are kept in designed pixels and scaled in PlaceWindow, so Rescale can place a
// whole tree anew after a DPI change. Fonts are looked up through the parents and passed down to
// the children. The window classes must be registered before the first window is made.
LRESULT CALLBACK PaintedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null while the window is still being created, as the user data is set only afterwards; hence
  // the checks below.
  TControl* control = ControlOf(window);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // Runs even without a painter: BeginPaint marks the area as drawn, and without it WM_PAINT
      // would keep coming.
      HDC dc = ::BeginPaint(window, &paint);
      RECT client;
      ::GetClientRect(window, &client);
      if (control && control->Native().paint) control->Native().paint(dc, client);
      ::EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // The painter draws everything it needs; a bevel shows what lies
      // behind it.
      return 1;
    case WM_NCHITTEST:
      // Painted controls take no input: the pointer reaches what lies
      // below or the form.
      if (!control || dynamic_cast<TWinControl*>(control) == nullptr) return HTTRANSPARENT;
      break;
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      // Children of a panel report to the form like the form's own.
      return ::SendMessageW(::GetParent(window), message, wParam, lParam);
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// The window keeps the bare address, so the control must stay at the same place in memory as long
// as its window lives.
TNativeControl::TNativeControl(TControl& control, TWindowHandle window)
    : control_(control), window_(std::move(window)) {
  ::SetWindowLongPtrW(window_.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
}

void RegisterWindowClasses() {
  static bool registered = false;
  // Registering a class name twice fails, so later calls stop here.
  if (registered) return;
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = FormProc;
  form.hInstance = instance;
  form.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  form.hIcon = static_cast<HICON>(::LoadImageW(instance, L"KESTRANE", IMAGE_ICON,
                                               ::GetSystemMetrics(SM_CXICON),
                                               ::GetSystemMetrics(SM_CYICON), LR_SHARED));
  form.hIconSm = static_cast<HICON>(::LoadImageW(instance, L"KESTRANE", IMAGE_ICON,
                                                 ::GetSystemMetrics(SM_CXSMICON),
                                                 ::GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  form.lpszClassName = kFormClass;
  WNDCLASSEXW painted{};
  painted.cbSize = sizeof painted;
  painted.lpfnWndProc = PaintedProc;
  painted.hInstance = instance;
  painted.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  painted.lpszClassName = kPaintedClass;
  if (!::RegisterClassExW(&form) || !::RegisterClassExW(&painted))
    throw std::runtime_error("The window classes could not be registered");
  registered = true;
}

// The parent must not be null and must have its window already. The new window has no size until
// SetBounds gives it one.
TWindowHandle CreateChild(TControl& control, TWinControl* parent, const wchar_t* className,
                          DWORD style, DWORD exStyle, const wchar_t* text) {
  // Starting at 100 keeps the ids clear of IDOK and IDCANCEL, which the dialog manager sends for
  // Enter and Esc.
  static int nextId = 100;
  HWND window = ::CreateWindowExW(exStyle, className, text,
                                  style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                                  parent->Native().Window(),
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)),
                                  ::GetModuleHandleW(nullptr), nullptr);
  if (!window) throw std::runtime_error("A control's window could not be made");
  (void)control;
  return TWindowHandle(window);
}

// The user data is taken for a TControl unchecked; a window that never set it gives null.
TControl* ControlOf(HWND window) {
  return reinterpret_cast<TControl*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

TForm* FormOf(const TControl& control) {
  const TControl* top = &control;
  while (top->Parent()) top = top->Parent();
  // Null when the topmost control is not a form.
  return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

// Falls back to 96 DPI, at which nothing is scaled, when there is no window or the query fails.
int WindowDpi(HWND window) {
  const UINT dpi = window ? ::GetDpiForWindow(window) : 0;
  return dpi ? static_cast<int>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

int Scale(int designed, int dpi) { return ::MulDiv(designed, dpi, USER_DEFAULT_SCREEN_DPI); }

int Unscale(int pixels, int dpi) { return ::MulDiv(pixels, USER_DEFAULT_SCREEN_DPI, dpi); }

void PlaceWindow(const TControl& control) {
  const TNativeControl& native = control.Native();
  const int dpi = WindowDpi(native.Window());
  // Sizes are scaled by themselves, not as the difference of scaled edges, so controls of equal
  // designed size stay equal wherever they stand.
  const RECT& r = native.bounds;
  ::SetWindowPos(native.Window(), nullptr, Scale(r.left, dpi), Scale(r.top, dpi),
                 Scale(r.right - r.left, dpi), Scale(r.bottom - r.top, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The nearest font wins, the control's own first; there is none if no control up to the top has
// set one.
std::optional<TFont> EffectiveFont(const TControl& control) {
  for (const TControl* at = &control; at; at = at->Parent())
    if (at->Native().font) return at->Native().font;
  return std::nullopt;
}

void ApplyFonts(TControl& control) {
  TNativeControl& native = control.Native();
  if (const std::optional<TFont> font = EffectiveFont(control)) {
    TFontHandle handle = CreateFontFor(*font, WindowDpi(native.Window()));
    ::SendMessageW(native.Window(), WM_SETFONT, reinterpret_cast<WPARAM>(handle.Get()), TRUE);
    // The window uses the font without owning it, so the old handle is replaced only after the
    // window has been given the new one.
    native.fontHandle = std::move(handle);
  }
  // Children look up their own font again, so one that has set its own keeps it.
  for (int i = 0; i < control.ComponentCount(); ++i)
    if (auto* child = dynamic_cast<TControl*>(control.Components(i))) ApplyFonts(*child);
}

void Rescale(TControl& control) {
  // The topmost control is not placed here, only what stands on it.
  if (control.Parent()) PlaceWindow(control);
  for (int i = 0; i < control.ComponentCount(); ++i)
    if (auto* child = dynamic_cast<TControl*>(control.Components(i))) Rescale(*child);
}

TControl::TControl(TWinControl* parent) : TComponent(parent), parent_(parent) {}

// The children's windows go before this one, which would take them along.
TControl::~TControl() { DestroyComponents(); }

void TControl::SetNative(std::unique_ptr<TNativeControl> native) {
  native_ = std::move(native);
  // Takes up the inherited font at once; this reads native_, so it must be set first.
  if (parent_) ApplyFonts(*this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Stored as edges: SetBounds(10, 20, 100, 30) keeps 10, 20, 110, 50, and Width gives 100 again.
  native_->bounds = {left, top, left + width, top + height};
  PlaceWindow(*this);
}

void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }

void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }

// This and the next three answer from the designed bounds, not the window, so scaling never rounds
// them.
int TControl::Left() const { return native_->bounds.left; }

int TControl::Top() const { return native_->bounds.top; }

int TControl::Width() const { return native_->bounds.right - native_->bounds.left; }

int TControl::Height() const { return native_->bounds.bottom - native_->bounds.top; }

// Also false while a parent is hidden, as for controls of a form not yet shown.
bool TControl::Visible() const { return ::IsWindowVisible(native_->Window()); }

void TControl::SetEnabled(bool enabled) { ::EnableWindow(native_->Window(), enabled); }

bool TControl::Enabled() const { return ::IsWindowEnabled(native_->Window()); }

// Painted windows leave WM_SETFONT to DefWindowProcW, which redraws nothing, so the window is
// invalidated as well.
void TControl::SetFont(const TFont& font) {
  native_->font = font;
  ApplyFonts(*this);
  ::InvalidateRect(native_->Window(), nullptr, TRUE);
}

}  // namespace kestrane
