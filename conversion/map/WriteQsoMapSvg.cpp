// SPDX-License-Identifier: MIT
#include "WriteQsoMapSvg.h"

#include "DrawQsoMap.h"
#include "PictureSvg.h"

namespace kestrane {

// DrawQsoMap finishes the whole drawing before WritePictureSvg starts on the file at path.
void WriteQsoMapSvg(const TQsoMap& map, const std::string& path) {
  WritePictureSvg(DrawQsoMap(map), path);
}

}  // namespace kestrane
