// SPDX-License-Identifier: MIT
#include "ContestEntry.h"

#include <algorithm>

namespace kestrane {

std::optional<std::size_t> EdiHeaderIndex(std::string_view key) {
  if (key.ends_with('=')) key.remove_suffix(1);
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  for (std::size_t k = 0; k < kEdiHeaderKeys.size(); ++k) {
    const std::string_view name = kEdiHeaderKeys[k].substr(0, kEdiHeaderKeys[k].size() - 1);
    if (name.size() == key.size() &&
        std::equal(name.begin(), name.end(), key.begin(),
                   [&](char a, char b) { return lower(a) == lower(b); }))
      return k;
  }
  return std::nullopt;
}

}  // namespace kestrane
