// SPDX-License-Identifier: MIT
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "Bevel.h"
#include "Buttons.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "ListBox.h"
#include "NativeControl.h"
#include "QtFont.h"

namespace kestrane {

// Ties each toolkit control to its Qt widget. A TNativeControl holds the widget and the container
// for its children, which is the widget itself unless another is given. The methods for bounds,
// state, focus and font go straight to the widget, so SetNative must have run before them. The
// free functions lead from a control to its widget, and back again through TControlLink.
TNativeControl::TNativeControl(QWidget* widget, QWidget* container)
    : widget_(widget), container_(container ? container : widget) {}

TNativeControl::~TNativeControl() { delete widget_.data(); }

TControl::TControl(TWinControl* parent) : TComponent(parent), parent_(parent) {}

// The children's widgets go before this one, which would take them along.
TControl::~TControl() { DestroyComponents(); }

void TControl::SetNative(std::unique_ptr<TNativeControl> native) {
  native_ = std::move(native);
  // Attaches only once native_ is set, because a handler run by the widget's signals may come back
  // to this control and use it.
  if (auto* link = dynamic_cast<TControlLink*>(&native_->Widget())) link->Attach();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  native_->Widget().setGeometry(left, top, width, height);
}

// Passes the current Top() along, so that only the horizontal position changes.
void TControl::SetLeft(int left) { native_->Widget().move(left, Top()); }

void TControl::SetTop(int top) { native_->Widget().move(Left(), top); }

int TControl::Left() const { return native_->Widget().x(); }

int TControl::Top() const { return native_->Widget().y(); }

int TControl::Width() const { return native_->Widget().width(); }

int TControl::Height() const { return native_->Widget().height(); }

// Qt counts the parents too: a control on a form that is not showing reports false, whatever its
// own setting. Enabled() likewise is false inside a disabled parent.
bool TControl::Visible() const { return native_->Widget().isVisible(); }

void TControl::SetEnabled(bool enabled) { native_->Widget().setEnabled(enabled); }

bool TControl::Enabled() const { return native_->Widget().isEnabled(); }

void TControl::SetFocus() { native_->Widget().setFocus(); }

void TControl::SetFont(const TFont& font) { ApplyFont(native_->Widget(), font); }

QWidget& Widget(const TControl& control) { return control.Native().Widget(); }

// This and the other typed overloads cast without a check, so each control's constructor must
// create a widget of the matching class.
QDialog& Widget(const TForm& form) { return static_cast<QDialog&>(form.Native().Widget()); }

QPushButton& Widget(const TBitBtn& button) {
  return static_cast<QPushButton&>(button.Native().Widget());
}

QLabel& Widget(const TLabel& label) { return static_cast<QLabel&>(label.Native().Widget()); }

QLabel& Widget(const TImage& image) { return static_cast<QLabel&>(image.Native().Widget()); }

QListWidget& Widget(const TListBox& list) {
  return static_cast<QListWidget&>(list.Native().Widget());
}

QFrame& Widget(const TBevel& bevel) { return static_cast<QFrame&>(bevel.Native().Widget()); }

// For a form this is the client area rather than the window, so its controls are placed from below
// the menu bar.
QWidget& ClientWidget(const TWinControl& control) { return control.Native().Container(); }

QWidget* ParentWidget(TWinControl* parent) { return parent ? &ClientWidget(*parent) : nullptr; }

// Gives null for a null widget and for one without a TControlLink, such as a form's client area.
TControl* ControlOf(const QWidget* widget) {
  const auto* link = dynamic_cast<const TControlLink*>(widget);
  return link ? &link->Control() : nullptr;
}

TForm* FormOf(const QWidget* window) { return dynamic_cast<TForm*>(ControlOf(window)); }

}  // namespace kestrane
