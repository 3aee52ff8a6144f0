// SPDX-License-Identifier: MIT
#include "Pages.h"
#include "WindowsApi.h"

#include <new>

namespace kestrane {

// Committed pages of VirtualAlloc are zero.
void* NewZeroedPages(std::size_t bytes) {
  void* pages = ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (pages == nullptr) throw std::bad_alloc();
  return pages;
}

void ReleasePages(void* pages, std::size_t) noexcept { ::VirtualFree(pages, 0, MEM_RELEASE); }

// Large pages need a privilege that a user's program does not hold, and
// memory asked for in them is taken whole at once: the record does without.
void PreferHugePages(void*, std::size_t) noexcept {}

// The pages come as they are touched.
void FillPagesNow(void*, std::size_t) noexcept {}

}  // namespace kestrane
