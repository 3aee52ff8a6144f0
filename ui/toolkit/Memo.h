// SPDX-License-Identifier: MIT
#pragma once

// TMemo: lines of text that the user reads, scrolls both ways, selects with
// the mouse or the keyboard and copies, but cannot change. Lines are not
// wrapped, so a long path stays on its line. It takes the focus; Tab leaves
// it, and Enter and Esc reach the form's buttons.

#include <string>
#include <vector>

#include "Control.h"

namespace kestrane {

class TMemo : public TControl {
 public:
  explicit TMemo(TWinControl* parent);

  // Replaces the lines (UTF-8, without line ends) by a copy of lines.
  void SetLines(const std::vector<std::string>& lines);
  std::vector<std::string> Lines() const;
  void SelectAll();
  // The selected text, its lines joined by "\n".
  std::string SelText() const;
  // Puts the selected text on the clipboard.
  void CopyToClipboard();
};

}  // namespace kestrane
