// SPDX-License-Identifier: MIT
#include "Pages.h"

#include <sys/mman.h>

#include <new>

namespace kestrane {

// Takes anonymous private mappings from mmap, which the kernel fills with zeros, so nothing is
// cleared here; a size of 0 makes mmap fail and throws as well.
void* NewZeroedPages(std::size_t bytes) {
  void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  return pages;
}

void ReleasePages(void* pages, std::size_t bytes) noexcept { ::munmap(pages, bytes); }

void PreferHugePages(void* pages, std::size_t bytes) noexcept {
  ::madvise(pages, bytes, MADV_HUGEPAGE);
}

// The result is dropped: where the kernel refuses this advice, each page is still filled at its
// first touch.
void FillPagesNow(void* pages, std::size_t bytes) noexcept {
  ::madvise(pages, bytes, MADV_POPULATE_WRITE);
}

}  // namespace kestrane
