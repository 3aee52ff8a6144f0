// SPDX-License-Identifier: MIT
#include "NativeControl.h"
#include "Panel.h"
#include "Win32Api.h"
#include "Win32Font.h"
#include "Win32Form.h"

namespace kestrane {

namespace {

// Draws one bevel of the given width just inside rect and returns the rect
// left inside it.
RECT DrawBevel(HDC dc, RECT rect, TPanelBevel bevel, int width) {
  if (bevel == TPanelBevel::bvNone) return rect;
  // Each turn draws an edge one pixel wide and moves in by one: a width of 2 turns (0, 0, 100, 40)
  // into (2, 2, 98, 38).
  for (int i = 0; i < width; ++i) {
    RECT edge = rect;
    ::DrawEdge(dc, &edge, bevel == TPanelBevel::bvLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER,
               BF_RECT);
    ::InflateRect(&rect, -1, -1);
  }
  return rect;
}

}  // namespace

TPanel::TPanel(TWinControl* parent) : TWinControl(parent) {
  SetNative(std::make_unique<TNativeControl>(
      *this, CreateChild(*this, parent, kPaintedClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT)));
  // The painter reads the caption, bevels and color anew each time, so a change to them shows with
  // the next repaint.
  Native().paint = [this](HDC dc, const RECT& client) {
    const TForm* form = FormOf(*this);
    ::FillRect(dc, &client, StockBrush(form ? NativeForm(*form).color : TColor::clBtnFace));
    RECT inside = DrawBevel(dc, client, bevelOuter_, bevelWidth_);
    // The inner bevel lies within the outer one, and what is left is the caption's area.
    inside = DrawBevel(dc, inside, bevelInner_, bevelWidth_);
    if (caption_.empty()) return;
    const std::wstring text = ToWide(caption_);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    const HGDIOBJ old = Native().fontHandle ? ::SelectObject(dc, Native().fontHandle.Get()) : nullptr;
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inside,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The old font goes back in, since a font must not be deleted while it is selected into a
    // device context.
    if (old) ::SelectObject(dc, old);
  };
}

void TPanel::Repaint() { ::InvalidateRect(Native().Window(), nullptr, TRUE); }

}  // namespace kestrane
