#include "ContestLog.h"

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace kestrane {

void TQsoTable::RejectNumber() { throw std::out_of_range("QSO number out of range"); }

TContestLogPtr NewContestLog() {
  // Every text of a record whose bytes are all zero is empty and its count
  // is 0. calloc hands out fresh pages already zero, without touching them;
  // the record is plain bytes, so it lives in that memory as it is.
  static_assert(std::is_aggregate_v<TContestLog> &&
                std::is_trivially_copyable_v<TContestLog> &&
                std::is_trivially_destructible_v<TContestLog>);
  void* memory = std::calloc(1, sizeof(TContestLog));
  if (memory == nullptr) throw std::bad_alloc();
  return TContestLogPtr(static_cast<TContestLog*>(memory));
}

void TContestLogDeleter::operator()(TContestLog* log) const { std::free(log); }

}  // namespace kestrane
