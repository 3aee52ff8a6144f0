// SPDX-License-Identifier: MIT
#include "Keys.h"

#include <array>

namespace kestrane {

namespace {

// Letters, digits and function keys are worked out from their distance to the first of their run,
// so each run in TKey must stay unbroken and in order: kF4 is three past kF1 and gives "F4".
std::string KeyName(TKey key) {
  const int k = static_cast<int>(key);
  if (key >= TKey::kA && key <= TKey::kZ)
    return std::string(1, static_cast<char>('A' + k - static_cast<int>(TKey::kA)));
  if (key >= TKey::k0 && key <= TKey::k9)
    return std::string(1, static_cast<char>('0' + k - static_cast<int>(TKey::k0)));
  if (key >= TKey::kF1 && key <= TKey::kF12)
    return "F" + std::to_string(1 + k - static_cast<int>(TKey::kF1));
  // Indexed by the distance from kEnter, so the names must follow TKey's order from there to its
  // end.
  static constexpr std::array<const char*, 15> kOthers = {
      "Enter", "Esc", "Tab", "Space", "Backspace", "Ins", "Del", "Home",
      "End", "PgUp", "PgDn", "Left", "Up", "Right", "Down"};
  return kOthers.at(static_cast<size_t>(k - static_cast<int>(TKey::kEnter)));
}

}  // namespace

std::string ShortCutText(TShortCut shortCut) {
  if (shortCut.key == TKey::kNone) return {};
  std::string text;
  if (shortCut.shift & ssShift) text += "Shift+";
  if (shortCut.shift & ssCtrl) text += "Ctrl+";
  if (shortCut.shift & ssAlt) text += "Alt+";
  return text + KeyName(shortCut.key);
}

}  // namespace kestrane
