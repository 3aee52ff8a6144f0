// SPDX-License-Identifier: MIT
#pragma once

// WritePng: pixels to a PNG file, 8-bit RGB, its image data stored without
// compression, so that it needs no library. Throws std::runtime_error when
// the file cannot be written.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kestrane::test {

// `bgrx` holds width * height pixels of four bytes each (blue, green, red,
// unused), row by row from the top, as GetDIBits gives them.
void WritePng(const std::filesystem::path& path, int width, int height,
              const std::vector<std::uint8_t>& bgrx);

}  // namespace kestrane::test
