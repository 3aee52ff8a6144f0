// SPDX-License-Identifier: MIT
#include "QtKeys.h"

namespace kestrane {

namespace {

// Translates the toolkit's shortcuts into Qt key sequences, and Qt's modifiers and mouse buttons
// into the toolkit's shift bits. A shortcut's key is looked up first; a key without a Qt
// counterpart comes back as 0, and the shortcut then becomes an empty sequence.
int ToQtKey(TKey key) {
  const int k = static_cast<int>(key);
  // Letters, digits and function keys map by their offset, which needs each run to be contiguous
  // and in order in TKey, as it is in Qt: a key two past kA gives Qt::Key_A + 2, which is
  // Qt::Key_C.
  if (key >= TKey::kA && key <= TKey::kZ) return Qt::Key_A + k - static_cast<int>(TKey::kA);
  if (key >= TKey::k0 && key <= TKey::k9) return Qt::Key_0 + k - static_cast<int>(TKey::k0);
  if (key >= TKey::kF1 && key <= TKey::kF12) return Qt::Key_F1 + k - static_cast<int>(TKey::kF1);
  switch (key) {
    case TKey::kEnter: return Qt::Key_Return;
    case TKey::kEscape: return Qt::Key_Escape;
    case TKey::kTab: return Qt::Key_Tab;
    case TKey::kSpace: return Qt::Key_Space;
    case TKey::kBackspace: return Qt::Key_Backspace;
    case TKey::kInsert: return Qt::Key_Insert;
    case TKey::kDelete: return Qt::Key_Delete;
    case TKey::kHome: return Qt::Key_Home;
    case TKey::kEnd: return Qt::Key_End;
    case TKey::kPageUp: return Qt::Key_PageUp;
    case TKey::kPageDown: return Qt::Key_PageDown;
    case TKey::kLeft: return Qt::Key_Left;
    case TKey::kUp: return Qt::Key_Up;
    case TKey::kRight: return Qt::Key_Right;
    case TKey::kDown: return Qt::Key_Down;
    default: return 0;
  }
}

}  // namespace

QKeySequence ToQKeySequence(TShortCut shortCut) {
  const int key = ToQtKey(shortCut.key);
  // Modifiers alone make no shortcut: an action given the empty sequence has none.
  if (key == 0) return {};
  Qt::KeyboardModifiers modifiers;
  if (shortCut.shift & ssShift) modifiers |= Qt::ShiftModifier;
  if (shortCut.shift & ssCtrl) modifiers |= Qt::ControlModifier;
  if (shortCut.shift & ssAlt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

}  // namespace kestrane
