#include "Bevel.h"

namespace kestrane {

TBevel::TBevel(QWidget* parent) : QFrame(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Apply();
}

void TBevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  Apply();
}

void TBevel::SetStyle(TBevelStyle style) {
  style_ = style;
  Apply();
}

void TBevel::Apply() {
  const bool lowered = style_ == TBevelStyle::bsLowered;
  // A frame is an etched line (a groove when lowered, a ridge when
  // raised); a box is a whole sunken or raised panel.
  setFrameShape(shape_ == TBevelShape::bsFrame ? QFrame::Box : QFrame::Panel);
  setFrameShadow(lowered ? QFrame::Sunken : QFrame::Raised);
  setLineWidth(1);
  setMidLineWidth(0);
}

}  // namespace kestrane
