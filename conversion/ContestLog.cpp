#include "ContestLog.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <type_traits>

#ifndef MAP_POPULATE
#define MAP_POPULATE 0
#endif

namespace kestrane {

void TQsoTable::RejectNumber() { throw std::out_of_range("QSO number out of range"); }

TContestLogPtr NewContestLog() {
  // Every text of a record whose bytes are all zero is empty and its count
  // is 0. Fresh pages of the system are zero; the record is plain bytes, so
  // it lives in that memory as it is. They are mapped all in one call:
  // a fault for each page as the QSOs are stored cost a tenth of the run
  // over the largest log.
  static_assert(std::is_aggregate_v<TContestLog> &&
                std::is_trivially_copyable_v<TContestLog> &&
                std::is_trivially_destructible_v<TContestLog>);
  void* memory = ::mmap(nullptr, sizeof(TContestLog), PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  return TContestLogPtr(static_cast<TContestLog*>(memory));
}

void TContestLogDeleter::operator()(TContestLog* log) const { ::munmap(log, sizeof(TContestLog)); }

}  // namespace kestrane
