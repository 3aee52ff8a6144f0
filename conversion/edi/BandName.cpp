// SPDX-License-Identifier: MIT
#include "BandName.h"

#include "EdiHeaderLayout.h"

namespace kestrane {

std::string_view BandName(std::string_view value) {
  // The first match wins; an empty value goes through the same comparison as others.
  for (const TEdiBand& band : kEdiBands)
    if (band.Value == value) return band.Name;
  return {};
}

}  // namespace kestrane
