// SPDX-License-Identifier: MIT
#pragma once

// Keys as the toolkit names them: the modifier keys held (TShiftState), the
// keys a shortcut can use (TKey) and a menu item's shortcut (TShortCut).

#include <string>

namespace kestrane {

enum TShiftStateFlag : unsigned {
  ssShift = 1u << 0,
  ssAlt = 1u << 1,
  ssCtrl = 1u << 2,
  ssLeft = 1u << 3,    // left mouse button held
  ssRight = 1u << 4,   // right mouse button held
  ssMiddle = 1u << 5,  // middle mouse button held
};
using TShiftState = unsigned;

enum class TKey {
  kNone,
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  k0, k1, k2, k3, k4, k5, k6, k7, k8, k9,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kEnter, kEscape, kTab, kSpace, kBackspace, kInsert, kDelete,
  kHome, kEnd, kPageUp, kPageDown, kLeft, kUp, kRight, kDown,
};

// A key with the modifiers held with it; only ssShift, ssAlt and ssCtrl
// count. No key: no shortcut.
struct TShortCut {
  TKey key = TKey::kNone;
  TShiftState shift = 0;

  friend bool operator==(const TShortCut&, const TShortCut&) = default;
};

// The shortcut as a menu shows it: "Alt+F4", "Shift+Ctrl+N"; empty for none.
std::string ShortCutText(TShortCut shortCut);

}  // namespace kestrane
