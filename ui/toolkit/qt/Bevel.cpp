// SPDX-License-Identifier: MIT
#include <QFrame>

#include "Bevel.h"
#include "NativeControl.h"

namespace kestrane {

namespace {

class TBevelWidget : public QFrame, public TControlLink {
 public:
  TBevelWidget(TBevel& bevel, QWidget* parent) : QFrame(parent), TControlLink(bevel) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
};

}  // namespace

TBevel::TBevel(TWinControl* parent) : TControl(parent) {
  SetNative(std::make_unique<TNativeControl>(new TBevelWidget(*this, ParentWidget(parent))));
  Apply();
}

void TBevel::Apply() {
  QFrame& frame = Widget(*this);
  const bool lowered = style_ == TBevelStyle::bsLowered;
  // A frame is an etched line (a groove when lowered, a ridge when
  // raised); a box is a whole sunken or raised panel.
  frame.setFrameShape(shape_ == TBevelShape::bsFrame ? QFrame::Box : QFrame::Panel);
  frame.setFrameShadow(lowered ? QFrame::Sunken : QFrame::Raised);
  frame.setLineWidth(1);
  frame.setMidLineWidth(0);
}

}  // namespace kestrane
