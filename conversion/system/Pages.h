// SPDX-License-Identifier: MIT
#pragma once

// Memory straight from the system's pages, for a record that relies on
// fresh pages being zero. Twins in PosixPages.cpp and WindowsPages.cpp.

#include <cstddef>

namespace kestrane {

// bytes of new pages, every byte zero; throws std::bad_alloc when the
// system has none.
void* NewZeroedPages(std::size_t bytes);

// Gives back pages that NewZeroedPages returned, with the same size.
void ReleasePages(void* pages, std::size_t bytes) noexcept;

// Asks for the pages at pages to be held in huge pages, where the system has
// them. Only a wish: nothing changes where it cannot.
void PreferHugePages(void* pages, std::size_t bytes) noexcept;

// Asks for the pages at pages to be filled now rather than at their first
// touch, where the system can. Only a wish as well.
void FillPagesNow(void* pages, std::size_t bytes) noexcept;

}  // namespace kestrane
