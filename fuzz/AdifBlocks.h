#pragma once

#include <cstddef>
#include <string_view>

namespace kestrane::fuzz {

// Checks that text is a sequence of whole, well-formed ADIF 1.00 blocks as
// the converter writes them, and returns how many there are.
std::size_t CountAdifBlocks(std::string_view text);

}  // namespace kestrane::fuzz
