// SPDX-License-Identifier: MIT
#pragma once

// Colours: fixed ones, and the system's own, which follow the desktop's
// scheme.

namespace kestrane {

enum class TColor {
  clBlack,
  clWhite,
  clBtnFace,     // the face of buttons and dialogs
  clBtnText,     // text on button faces
  clWindow,      // the background of lists and edit boxes
  clWindowText,  // text on that background
};

// Whether the colour is the desktop's rather than a fixed one.
constexpr bool IsSystemColor(TColor color) {
  return color != TColor::clBlack && color != TColor::clWhite;
}

}  // namespace kestrane
