// SPDX-License-Identifier: MIT
#pragma once

// The ADIF 1.00 blocks of a run's output, checked as they are read.

#include <cstddef>
#include <string_view>
#include <vector>

namespace kestrane::fuzz {

struct TAdifBlock {
  std::string_view Text;    // from its comment line to its last line's CR LF
  std::size_t Records = 0;  // its QSOs
};

// Checks that text is a sequence of whole, well-formed ADIF 1.00 blocks as
// the converter writes them: comment line, version and end of header, then
// records of four lines whose fields are those of the record, each no longer
// than its capacity, serial numbers in plain decimal, and one band and one
// contest name throughout the block. Returns the blocks.
std::vector<TAdifBlock> ReadAdifBlocks(std::string_view text);

// The QSOs of blocks, in all.
std::size_t CountRecords(const std::vector<TAdifBlock>& blocks);

}  // namespace kestrane::fuzz
