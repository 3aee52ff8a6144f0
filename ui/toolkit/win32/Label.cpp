// SPDX-License-Identifier: MIT
#include "AccessKeys.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "NativeControl.h"
#include "Platform.h"
#include "Win32Api.h"
#include "Win32Form.h"

namespace kestrane {

namespace {

// Wraps a STATIC control as a label that can size itself to its text and lend its access key to
// another control. RunLabelAccessKey takes the key from a WM_SYSCHAR, finds the matching label
// through LabelFor and focuses the control it names. Word wrap and the treatment of "&" live in
// the window's style bits. Setters that affect the text's measure end in AdjustBounds, which does
// nothing unless the label sizes itself.
DWORD AlignmentStyle(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taCenter: return SS_CENTER;
    case TAlignment::taRightJustify: return SS_RIGHT;
    case TAlignment::taLeftJustify: break;
  }
  return SS_LEFT;
}

// The label of root's, its panels' included, that names a control the user
// can reach with key; null for none.
TLabel* LabelFor(const TComponent& root, char32_t key) {
  for (int i = 0; i < root.ComponentCount(); ++i) {
    TComponent* child = root.Components(i);
    if (auto* label = dynamic_cast<TLabel*>(child)) {
      TControl* target = label->FocusControl();
      // A hidden or disabled target is passed over, so another label with the same key can still
      // answer; the first match in component order wins.
      if (target && AccessKey(label->Caption()) == key && target->Visible() && target->Enabled())
        return label;
    }
    if (dynamic_cast<TWinControl*>(child))
      if (TLabel* label = LabelFor(*child, key)) return label;
  }
  return nullptr;
}

bool IsForm(HWND window) {
  wchar_t name[32];
  const int length = ::GetClassNameW(window, name, 32);
  // A failed call gives a length of 0 and so an empty name, which matches no form. The buffer
  // holds 31 characters and the null, so kFormClass has to fit in that.
  return std::wstring_view(name, length > 0 ? static_cast<size_t>(length) : 0) == kFormClass;
}

}  // namespace

bool RunLabelAccessKey(const MSG& message) {
  // The dialog manager would look for the key among the statics, and move
  // the focus with messages that only dialogs take.
  if (message.message != WM_SYSCHAR) return false;
  HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
  auto* form = root && IsForm(root) ? dynamic_cast<TForm*>(ControlOf(root)) : nullptr;
  // A form that waits for a modal one is disabled and must not move the focus by its access keys.
  if (!form || !::IsWindowEnabled(root)) return false;
  TLabel* label = LabelFor(*form, UpperCase(static_cast<char32_t>(message.wParam)));
  if (!label) return false;
  TControl* target = label->FocusControl();
  target->SetFocus();
  // With the old text selected, typing replaces it.
  if (auto* edit = dynamic_cast<TEdit*>(target)) edit->SelectAll();
  return true;
}

TLabel::TLabel(TWinControl* parent) : TControl(parent) {
  // Texts are shown as they are: "&" is no access key.
  SetNative(std::make_unique<TNativeControl>(
      *this, CreateChild(*this, parent, L"STATIC", SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL)));
}

void TLabel::SetCaption(const std::string& caption) {
  ::SetWindowTextW(Native().Window(), ToWide(caption).c_str());
  AdjustBounds();
}

std::string TLabel::Caption() const { return ToUtf8(WindowText(Native().Window())); }

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  HWND window = Native().Window();
  // The kinds are numbers in these low bits, not flags, so the old one must be cleared first.
  // Centre is 1 and right is 2: combined they would make 3, which is SS_ICON.
  LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
  ::SetWindowLongPtrW(window, GWL_STYLE, style | static_cast<LONG_PTR>(AlignmentStyle(alignment)));
  ::InvalidateRect(window, nullptr, TRUE);
}

// A static control of the left, centre or right kind always wraps.
void TLabel::SetWordWrap(bool wordWrap) {
  HWND window = Native().Window();
  LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
  // The ellipsis style keeps the text on one line, so its absence stands for word wrap. WordWrap()
  // reads the same bit, and no separate field can disagree with it.
  style = wordWrap ? style & ~static_cast<LONG_PTR>(SS_ENDELLIPSIS)
                   : style | static_cast<LONG_PTR>(SS_ENDELLIPSIS);
  ::SetWindowLongPtrW(window, GWL_STYLE, style);
  AdjustBounds();
}

bool TLabel::WordWrap() const {
  return !(::GetWindowLongPtrW(Native().Window(), GWL_STYLE) & SS_ENDELLIPSIS);
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds();
}

void TLabel::SetFocusControl(TControl* control) {
  focusControl_ = control;
  HWND window = Native().Window();
  LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
  // While the label names a control, "&" marks its access key and is not drawn; without one it is
  // an ordinary character. That changes the text's width, so the bounds are worked out again.
  style = control ? style & ~static_cast<LONG_PTR>(SS_NOPREFIX)
                  : style | static_cast<LONG_PTR>(SS_NOPREFIX);
  ::SetWindowLongPtrW(window, GWL_STYLE, style);
  ::InvalidateRect(window, nullptr, TRUE);
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!autoSize_) return;
  HWND window = Native().Window();
  const int dpi = WindowDpi(window);
  std::wstring text = WindowText(window);
  // An empty label keeps the height of a line.
  if (text.empty()) text = L" ";
  HDC dc = ::GetDC(window);
  // A context fresh from GetDC holds the system font, so the label's own font has to be selected
  // for the measure to fit what is drawn.
  const HGDIOBJ old = ::SelectObject(
      dc, Native().fontHandle ? static_cast<HGDIOBJ>(Native().fontHandle.Get())
                              : ::GetStockObject(DEFAULT_GUI_FONT));
  // When wrapping, the label's present width goes in and DrawTextW finds the height the lines
  // need. Otherwise the width starts at 0 and grows with the text.
  RECT needed{0, 0, WordWrap() ? Scale(Width(), dpi) : 0, 0};
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
              DT_CALCRECT | (focusControl_ ? 0 : DT_NOPREFIX) | DT_EXPANDTABS |
                  (WordWrap() ? DT_WORDBREAK : 0));
  ::SelectObject(dc, old);
  ::ReleaseDC(window, dc);
  // Without this, an empty wrapping label would shrink to the width of the one space measured in
  // place of its text, and its next caption would wrap within that.
  const bool keepWidth = WordWrap() && WindowText(window).empty();
  const int width = keepWidth ? Width() : Unscale(needed.right - needed.left + 1, dpi);
  const int height = Unscale(needed.bottom - needed.top + 1, dpi);
  SetBounds(Left(), Top(), width, height);
}

}  // namespace kestrane
