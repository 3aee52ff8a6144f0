// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include <commctrl.h>

#include "Application.h"
#include "NativeControl.h"
#include "Win32Font.h"
#include "Win32Form.h"

namespace kestrane {

namespace {

LRESULT CALLBACK PaintedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TControl* control = ControlOf(window);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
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
    case WM_NOTIFY:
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

TNativeControl::TNativeControl(TControl& control, TWindowHandle window)
    : control_(control), window_(std::move(window)) {
  ::SetWindowLongPtrW(window_.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
}

void TNativeControl::Placed(const RECT&, int) {}

void RegisterWindowClasses() {
  static bool registered = false;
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

TWindowHandle CreateChild(TControl& control, TWinControl* parent, const wchar_t* className,
                          DWORD style, DWORD exStyle, const wchar_t* text) {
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

TControl* ControlOf(HWND window) {
  return reinterpret_cast<TControl*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

TControl* FindControl(const TControl& root, HWND window) {
  if (root.Native().Window() == window) return const_cast<TControl*>(&root);
  for (int i = 0; i < root.ComponentCount(); ++i)
    if (const auto* child = dynamic_cast<const TControl*>(root.Components(i)))
      if (TControl* found = FindControl(*child, window)) return found;
  return nullptr;
}

TForm* FormOf(const TControl& control) {
  const TControl* top = &control;
  while (top->Parent()) top = top->Parent();
  return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

int WindowDpi(HWND window) {
  const UINT dpi = window ? ::GetDpiForWindow(window) : 0;
  return dpi ? static_cast<int>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

int Scale(int designed, int dpi) { return ::MulDiv(designed, dpi, USER_DEFAULT_SCREEN_DPI); }

int Unscale(int pixels, int dpi) { return ::MulDiv(pixels, USER_DEFAULT_SCREEN_DPI, dpi); }

namespace {

bool Anchored(const TControl& control) {
  return control.Parent() && control.Anchors() != kDefaultAnchors;
}

// How far the parent's client area has grown, in its own pixels, since the
// control was placed.
SIZE Growth(const TControl& control, int dpi) {
  const TNativeControl& native = control.Native();
  RECT client;
  ::GetClientRect(control.Parent()->Native().Window(), &client);
  return {client.right - Scale(native.parentSize.cx, dpi),
          client.bottom - Scale(native.parentSize.cy, dpi)};
}

TBounds ToBounds(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// Notes where the control stands now, in the size its parent has now, as the
// place its anchors start from.
void NotePlace(TControl& control, const TBounds& place) {
  TNativeControl& native = control.Native();
  native.bounds = {place.left, place.top, place.left + place.width, place.top + place.height};
  if (control.Parent()) native.parentSize = DesignedClientSize(*control.Parent());
}

}  // namespace

void PlaceWindow(const TControl& control) {
  TNativeControl& native = control.Native();
  const int dpi = WindowDpi(native.Window());
  const RECT& r = native.bounds;
  // Scaled first, then anchored in the window's own pixels, so that an
  // anchored edge keeps its distance to the pixel.
  TBounds place{Scale(r.left, dpi), Scale(r.top, dpi), Scale(r.right - r.left, dpi),
                Scale(r.bottom - r.top, dpi)};
  if (Anchored(control)) {
    const SIZE growth = Growth(control, dpi);
    place = AnchoredBounds(place, control.Anchors(), growth.cx, growth.cy);
  }
  ::SetWindowPos(native.Window(), nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  native.Placed({place.left, place.top, place.left + place.width, place.top + place.height},
                dpi);
}

TBounds CurrentBounds(const TControl& control) {
  const TNativeControl& native = control.Native();
  const TBounds designed = ToBounds(native.bounds);
  if (!Anchored(control)) return designed;
  const int dpi = WindowDpi(native.Window());
  const SIZE growth = Growth(control, dpi);
  return AnchoredBounds(designed, control.Anchors(), Unscale(growth.cx, dpi),
                        Unscale(growth.cy, dpi));
}

SIZE DesignedClientSize(const TWinControl& control) {
  if (const auto* form = dynamic_cast<const TForm*>(&control))
    return {form->ClientWidth(), form->ClientHeight()};
  return {control.Width(), control.Height()};
}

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
    native.fontHandle = std::move(handle);
  }
  for (int i = 0; i < control.ComponentCount(); ++i)
    if (auto* child = dynamic_cast<TControl*>(control.Components(i))) ApplyFonts(*child);
}

void Rescale(TControl& control) {
  if (control.Parent()) PlaceWindow(control);
  for (int i = 0; i < control.ComponentCount(); ++i)
    if (auto* child = dynamic_cast<TControl*>(control.Components(i))) Rescale(*child);
}

TControl::TControl(TWinControl* parent) : TComponent(parent), parent_(parent) {}

// The children's windows go before this one, which would take them along.
TControl::~TControl() { DestroyComponents(); }

void TControl::SetNative(std::unique_ptr<TNativeControl> native) {
  native_ = std::move(native);
  if (parent_) ApplyFonts(*this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  NotePlace(*this, {left, top, width, height});
  PlaceWindow(*this);
  // The controls inside follow their anchors.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* child = dynamic_cast<TControl*>(Components(i))) Rescale(*child);
}

void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }

void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }

void TControl::SetAnchors(TAnchors anchors) {
  const TBounds now = CurrentBounds(*this);
  anchors_ = anchors;
  NotePlace(*this, now);
  if (parent_) PlaceWindow(*this);
}

int TControl::Left() const { return CurrentBounds(*this).left; }

int TControl::Top() const { return CurrentBounds(*this).top; }

int TControl::Width() const { return CurrentBounds(*this).width; }

int TControl::Height() const { return CurrentBounds(*this).height; }

bool TControl::Visible() const { return ::IsWindowVisible(native_->Window()); }

void TControl::SetEnabled(bool enabled) { ::EnableWindow(native_->Window(), enabled); }

bool TControl::Enabled() const { return ::IsWindowEnabled(native_->Window()); }

void TControl::SetFont(const TFont& font) {
  native_->font = font;
  ApplyFonts(*this);
  ::InvalidateRect(native_->Window(), nullptr, TRUE);
}

}  // namespace kestrane
