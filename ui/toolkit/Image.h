// SPDX-License-Identifier: MIT
#pragma once

// TImage: shows a picture, either at its own size from the top-left corner
// or stretched to fill the control. It takes no focus.

#include <string>

#include "Control.h"

namespace kestrane {

class TImage : public TControl {
 public:
  explicit TImage(TWinControl* parent);

  // Loads the picture linked into the program under name ("about.bmp"); an
  // unknown or unreadable one leaves the image empty.
  void LoadPictureResource(const std::string& name);
  bool HasPicture() const;
  void SetStretch(bool stretch);
  bool Stretch() const;
};

}  // namespace kestrane
