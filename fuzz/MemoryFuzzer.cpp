// SPDX-License-Identifier: MIT
// libFuzzer target: whole conversion runs with every file held in memory and
// served through the table of system calls: no disk is touched, so it runs
// many times faster than the target on real files.

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "ContestLog.h"
#include "ConversionProperties.h"
#include "MemoryFiles.h"

namespace kestrane::fuzz {
namespace {

class TMemoryStore : public TFileStore {
 public:
  std::string Put(const std::string& name, std::string_view bytes) override {
    files_.Put(name, bytes);
    return name;
  }
  std::string Bytes(const std::string& path) override { return files_.Bytes(path); }
  void Remove(const std::string& path) override { files_.Remove(path); }
  std::size_t FileCount() override { return files_.Count(); }
  std::string PathOf(const std::string& name) override { return name; }
  void LimitReads(std::size_t bytes) override { files_.LimitReads(bytes); }
  int OpenFileMark() override { return files_.OpenCount(); }

 private:
  TMemoryFiles files_;
};

}  // namespace
}  // namespace kestrane::fuzz

// Every run maps a log record of about 1 MB and has the system fill all its
// pages at once, in a huge page where it can: right for the largest logs,
// but a fuzz input has a few QSOs, and filling the pages took three quarters
// of this target's time. The link wraps mmap, madvise and munmap
// (-Wl,--wrap=...) so that a record is mapped lazily here, in small pages,
// and a record given back is kept for the next run, zeroed where the run
// touched it: the next run finds it as a new mapping, every byte zero,
// without the system calls and page faults of a new one. The pages touched
// are the ones in memory, once locked there as they are touched, so that
// none can be swapped out unseen. The target on real files keeps the
// program's mapping.
namespace {

struct TSpareRecord {
  void* Address = nullptr;
  bool Locked = true;  // every record's pages stay in memory once touched
};
TSpareRecord spare;

// Zeroes the pages of the record and its run's room in the mapping at
// mapping that a run has touched: the ones the system holds in memory.
void ZeroTouchedPages(void* mapping) {
  constexpr std::size_t kPage = 4096;
  constexpr std::size_t kPages = (kestrane::kRunRoomEnd + kPage - 1) / kPage;
  static unsigned char resident[kPages];
  auto* const record = reinterpret_cast<char*>(kestrane::ContestLogIn(mapping));
  if (!spare.Locked || sysconf(_SC_PAGESIZE) != kPage ||
      mincore(record, kPages * kPage, resident) != 0) {
    std::memset(record, 0, kPages * kPage);
    return;
  }
  for (std::size_t k = 0; k < kPages; ++k)
    if ((resident[k] & 1) != 0) std::memset(record + k * kPage, 0, kPage);
}

}  // namespace

extern "C" void* __real_mmap(void* address, std::size_t length, int protection, int flags,
                             int fd, off_t offset);
extern "C" int __real_madvise(void* address, std::size_t length, int advice);
extern "C" int __real_munmap(void* address, std::size_t length);

extern "C" void* __wrap_mmap(void* address, std::size_t length, int protection, int flags,
                             int fd, off_t offset) {
  if (length != kestrane::kContestLogMapping)
    return __real_mmap(address, length, protection, flags, fd, offset);
  if (spare.Address != nullptr) return std::exchange(spare.Address, nullptr);
  void* const record = __real_mmap(address, length, protection, flags, fd, offset);
  if (record != MAP_FAILED && mlock2(record, length, MLOCK_ONFAULT) != 0) spare.Locked = false;
  return record;
}

// Only a record asks for huge pages or for its pages in advance.
extern "C" int __wrap_madvise(void* address, std::size_t length, int advice) {
  if (advice == MADV_HUGEPAGE || advice == MADV_POPULATE_WRITE) return 0;
  return __real_madvise(address, length, advice);
}

extern "C" int __wrap_munmap(void* address, std::size_t length) {
  if (length != kestrane::kContestLogMapping || spare.Address != nullptr)
    return __real_munmap(address, length);
  ZeroTouchedPages(address);
  spare.Address = address;
  return 0;
}

// A run of the ADIF 3 writer takes some 180 KB of distance tables from
// calloc. At every free glibc would give that top of the heap back to the
// system and take it again at the next run: two system calls, a flush of the
// page tables and a fault for every page, in every run. The program itself
// does this once a run; the fuzzer keeps its heap.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 16 << 20);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kestrane::fuzz::TMemoryStore store;
  kestrane::fuzz::CheckConversion({reinterpret_cast<const char*>(data), size}, store);
  return 0;
}
