// SPDX-License-Identifier: MIT
#pragma once

// The map of logs as a file to share: what kestrane-convert --map writes
// and the desktop program's Save Map... saves, byte for byte.

#include <string>

#include "QsoMap.h"

namespace kestrane {

// Writes map at its default size (kMapWidth by kMapHeight) as a standalone
// SVG file at path, replacing one there. A failed step throws TIoError.
void WriteQsoMapSvg(const TQsoMap& map, const std::string& path);

}  // namespace kestrane
