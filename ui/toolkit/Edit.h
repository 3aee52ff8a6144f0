// SPDX-License-Identifier: MIT
#pragma once

// TEdit: one line of text that the user types. It takes the focus, selects
// its whole text when Tab brings it there, and leaves Enter and Esc to the
// form's buttons.

#include <string>

#include "Control.h"
#include "Form.h"

namespace kestrane {

class TEdit : public TControl {
 public:
  explicit TEdit(TWinControl* parent);

  // UTF-8. Setting another text runs the change handler, as typing does.
  void SetText(const std::string& text);
  std::string Text() const;
  // The most characters (UTF-16 units) the text can hold; a longer text is
  // cut there. 0: no limit.
  void SetMaxLength(int length);
  int MaxLength() const { return maxLength_; }
  void SelectAll();
  // Runs whenever the text changes.
  void SetOnChange(TForm::TNotifyEvent handler) { onChange_ = std::move(handler); }

  // The backend's edit box calls it as the text changes.
  void Change();

 private:
  int maxLength_ = 0;
  TForm::TNotifyEvent onChange_;
};

}  // namespace kestrane
