// SPDX-License-Identifier: MIT
#pragma once

// Fonts as the windows are designed with them: a face name and a character
// height in pixels. Faces of other desktops that this one lacks ("MS Sans
// Serif", "System") are drawn with the closest sans-serif installed.

#include <optional>
#include <string>
#include <utility>

#include "Color.h"

namespace kestrane {

struct TFont {
  TFont(std::string faceName, int pixelHeight, bool isBold = false,
        std::optional<TColor> textColor = std::nullopt)
      : name(std::move(faceName)), height(pixelHeight), bold(isBold), color(textColor) {}

  std::string name;
  int height;  // pixels
  bool bold;
  std::optional<TColor> color;  // none: the scheme's text colour
};

}  // namespace kestrane
