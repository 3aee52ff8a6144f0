// SPDX-License-Identifier: MIT
#pragma once

// TLabel: a line or block of static text, shown as it is (no markup); it
// never takes the focus. A label with a focus control names that control:
// its caption's "&" marks an access key ("&&" is a literal "&") that puts
// the focus on the control. An auto-sized label takes the size of its text and
// keeps its left and top; with word wrap it first wraps at its current
// width. A fixed-size label keeps the size it is given and wraps or clips
// inside it.

#include <string>

#include "Control.h"

namespace kestrane {

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

class TLabel : public TControl {
 public:
  explicit TLabel(TWinControl* parent);

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetAlignment(TAlignment alignment);
  TAlignment Alignment() const { return alignment_; }
  void SetWordWrap(bool wordWrap);
  bool WordWrap() const;
  void SetAutoSize(bool autoSize);
  bool AutoSize() const { return autoSize_; }
  // Alt and the caption's access key focus control; null: the caption
  // shows "&" as it stands again.
  void SetFocusControl(TControl* control);
  TControl* FocusControl() const { return focusControl_; }

  // Fits an auto-sized label to its text; the backend calls it again when
  // the font changes.
  void AdjustBounds();

 private:
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool autoSize_ = true;
  TControl* focusControl_ = nullptr;
};

}  // namespace kestrane
