// SPDX-License-Identifier: MIT
#pragma once

// TControl: something shown inside a window, at a place and size in pixels
// relative to its parent's client area. TWinControl: a control that holds
// other controls. A control belongs to its parent, which destroys it.

#include <memory>

#include "Font.h"
#include "Object.h"

namespace kestrane {

// The platform's window behind a control. Each backend defines it.
class TNativeControl;

class TWinControl;

class TControl : public TComponent {
 public:
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }

  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int left);
  void SetTop(int top);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  bool Visible() const;
  // A disabled control is greyed and takes no input and no focus.
  void SetEnabled(bool enabled);
  bool Enabled() const;
  // Gives the control the keyboard focus, or the focus its form gives when
  // it next becomes active.
  void SetFocus();
  // The font of the control and of its children that set none of their own.
  void SetFont(const TFont& font);

  TNativeControl& Native() const { return *native_; }

 protected:
  // parent is null for a window of its own.
  explicit TControl(TWinControl* parent);
  // The backend's control constructors hand over the native window here.
  void SetNative(std::unique_ptr<TNativeControl> native);

 private:
  TWinControl* parent_;
  std::unique_ptr<TNativeControl> native_;
};

class TWinControl : public TControl {
 protected:
  using TControl::TControl;
};

}  // namespace kestrane
