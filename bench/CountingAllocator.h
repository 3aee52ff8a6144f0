// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace kestrane::bench {

// Number of calls to the global operator new (every form) since the program
// started. A program that links CountingAllocator.cpp counts all of its heap
// allocations made through new, std::string and the containers.
std::uint64_t AllocationCount();

}  // namespace kestrane::bench
