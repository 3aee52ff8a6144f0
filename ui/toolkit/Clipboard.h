// SPDX-License-Identifier: MIT
#pragma once

// The system's clipboard, for text: what a Copy button puts there is what
// the user pastes elsewhere.

#include <string>

namespace kestrane {

class TClipboard {
 public:
  // Replaces the clipboard's contents by text (UTF-8, lines ended by "\n",
  // which the platform's own line ends replace where it has others). A
  // clipboard that another program holds and does not give up is an error.
  void SetAsText(const std::string& text);
  // The clipboard's text, lines ended by "\n"; empty when it holds none.
  std::string AsText() const;
};

// The program's clipboard object.
TClipboard& Clipboard();

}  // namespace kestrane
