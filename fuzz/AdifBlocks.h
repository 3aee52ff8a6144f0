#pragma once

#include <cstddef>
#include <string_view>

namespace kestrane::fuzz {

// Checks that text is a sequence of whole, well-formed ADIF 1.00 blocks as
// the converter writes them, and returns how many there are.
std::size_t CountAdifBlocks(std::string_view text);

// The records of the ADIF 1.00 blocks in text: lines "<eor>".
std::size_t CountRecords(std::string_view text);

// Checks that text is an ADIF 3 file, created at the epoch, of the given
// number of records.
void CheckAdif3File(std::string_view text, std::size_t records);

}  // namespace kestrane::fuzz
