// SPDX-License-Identifier: MIT
#include "ContestEntry.h"

#include "AsciiText.h"

namespace kestrane {

// Compares keys without their last character, the '=', so "pcall" and "PCall=" give the same
// index; the search is linear.
std::optional<std::size_t> EdiHeaderIndex(std::string_view key) {
  if (key.ends_with('=')) key.remove_suffix(1);
  for (std::size_t k = 0; k < kEdiHeaderKeys.size(); ++k)
    if (EqualIgnoringAsciiCase(kEdiHeaderKeys[k].substr(0, kEdiHeaderKeys[k].size() - 1), key))
      return k;
  return std::nullopt;
}

}  // namespace kestrane
