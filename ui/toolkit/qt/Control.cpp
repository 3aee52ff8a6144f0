// SPDX-License-Identifier: MIT
#include <QDialog>
#include <QEvent>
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

namespace {

QSize ParentSize(const TControl& control) {
  return control.Parent() ? ClientWidget(*control.Parent()).size() : QSize();
}

// Notes where the control stands now as the place its anchors start from.
void NotePlace(const TControl& control) {
  TNativeControl& native = control.Native();
  native.placed = native.Widget().geometry();
  native.parentSizePlaced = ParentSize(control);
}

void Anchor(const TControl& control) {
  if (!control.Parent() || control.Anchors() == kDefaultAnchors) return;
  const TNativeControl& native = control.Native();
  const QSize now = ParentSize(control);
  const QRect& r = native.placed;
  const TBounds b = AnchoredBounds({r.x(), r.y(), r.width(), r.height()}, control.Anchors(),
                                   now.width() - native.parentSizePlaced.width(),
                                   now.height() - native.parentSizePlaced.height());
  native.Widget().setGeometry(b.left, b.top, b.width, b.height);
  // A hidden container is told of its new size only once shown.
  if (const auto* container = dynamic_cast<const TWinControl*>(&control))
    AnchorControls(*container);
}

// Follows a container as it changes size, whoever resizes it: the user, a
// layout, or the program. Its controls follow their anchors, then a form
// runs its resize handler, which sees them in their new places.
class TResizeFilter : public QObject {
 public:
  TResizeFilter(TWinControl& control, QWidget& container)
      : QObject(&container), control_(control) {
    container.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched == parent()) {
      AnchorControls(control_);
      if (auto* form = dynamic_cast<TForm*>(&control_)) form->DoResize();
    }
    return false;
  }

 private:
  TWinControl& control_;
};

}  // namespace

void AnchorControls(const TWinControl& control) {
  for (int i = 0; i < control.ComponentCount(); ++i)
    if (const auto* child = dynamic_cast<const TControl*>(control.Components(i))) Anchor(*child);
}

TNativeControl::TNativeControl(QWidget* widget, QWidget* container)
    : widget_(widget), container_(container ? container : widget) {}

TNativeControl::~TNativeControl() { delete widget_.data(); }

TControl::TControl(TWinControl* parent) : TComponent(parent), parent_(parent) {}

// The children's widgets go before this one, which would take them along.
TControl::~TControl() { DestroyComponents(); }

void TControl::SetNative(std::unique_ptr<TNativeControl> native) {
  native_ = std::move(native);
  if (auto* link = dynamic_cast<TControlLink*>(&native_->Widget())) link->Attach();
  if (auto* container = dynamic_cast<TWinControl*>(this))
    new TResizeFilter(*container, native_->Container());
  NotePlace(*this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  native_->Widget().setGeometry(left, top, width, height);
  NotePlace(*this);
  // A hidden container is told of its new size only once shown.
  if (const auto* container = dynamic_cast<const TWinControl*>(this)) AnchorControls(*container);
}

void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }

void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }

void TControl::SetAnchors(TAnchors anchors) {
  anchors_ = anchors;
  NotePlace(*this);
}

int TControl::Left() const { return native_->Widget().x(); }

int TControl::Top() const { return native_->Widget().y(); }

int TControl::Width() const { return native_->Widget().width(); }

int TControl::Height() const { return native_->Widget().height(); }

bool TControl::Visible() const { return native_->Widget().isVisible(); }

void TControl::SetEnabled(bool enabled) { native_->Widget().setEnabled(enabled); }

bool TControl::Enabled() const { return native_->Widget().isEnabled(); }

void TControl::SetFocus() { native_->Widget().setFocus(); }

void TControl::SetFont(const TFont& font) { ApplyFont(native_->Widget(), font); }

QWidget& Widget(const TControl& control) { return control.Native().Widget(); }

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

QWidget& ClientWidget(const TWinControl& control) { return control.Native().Container(); }

QWidget* ParentWidget(TWinControl* parent) { return parent ? &ClientWidget(*parent) : nullptr; }

TControl* ControlOf(const QWidget* widget) {
  const auto* link = dynamic_cast<const TControlLink*>(widget);
  return link ? &link->Control() : nullptr;
}

TForm* FormOf(const QWidget* window) { return dynamic_cast<TForm*>(ControlOf(window)); }

}  // namespace kestrane
