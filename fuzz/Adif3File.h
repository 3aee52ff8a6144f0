// SPDX-License-Identifier: MIT
#pragma once

// The ADIF 3 file of a run, checked against ADIF 3.1.4 itself: the fuzz
// code keeps its own lists of ADIF's enumerations and its own date and
// locator rules, apart from the writer's.

#include <cstddef>
#include <string_view>

namespace kestrane::fuzz {

// Checks that text is one ADIF 3.1.4 file as the converter writes it,
// created at the epoch, holding records records: the header once, then one
// record per line, each ending in <EOR> and holding a value of its QSO;
// printable ASCII only; every field one the converter writes, at most once
// per record, its length that of its value and no value empty; every BAND
// and MODE in ADIF's enumerations; every date and time one of the calendar
// and the clock; locators, serial numbers and distances of their ADIF types.
void CheckAdif3File(std::string_view text, std::size_t records);

}  // namespace kestrane::fuzz
