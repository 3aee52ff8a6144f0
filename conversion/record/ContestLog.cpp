// SPDX-License-Identifier: MIT
#include "ContestLog.h"

#include <cstdlib>
#include <stdexcept>
#include <type_traits>

#include "Pages.h"

namespace kestrane {

void TQsoTable::RejectNumber() { throw std::out_of_range("QSO number out of range"); }

TContestLogPtr NewContestLog() {
  // Every text of a record whose bytes are all zero is empty and its count
  // is 0. Fresh pages of the system are zero; the record is plain bytes, so
  // it lives in that memory as it is.
  static_assert(std::is_aggregate_v<TContestLog> &&
                std::is_trivially_copyable_v<TContestLog> &&
                std::is_trivially_destructible_v<TContestLog>);
  void* mapping = NewZeroedPages(kContestLogMapping);
  TContestLogPtr log(ContestLogIn(mapping), TContestLogDeleter{mapping});
  // Its pages, and those of the run's room, are all filled in one
  // call: a fault for each page as the QSOs are stored cost a tenth of the
  // run over the largest log. Where a virtual machine shadows the page
  // tables, even a filled page costs an exit to the host at its first
  // touch, a fifth of that run for the record's 230 pages; a huge page is
  // one. Where the system has no huge pages, or fills none in advance, the
  // pages come as they are touched.
  PreferHugePages(log.get(), kContestLogHugeBytes);
  FillPagesNow(log.get(), kRunRoomEnd);
  return log;
}

void TContestLogDeleter::operator()(TContestLog*) const {
  ReleasePages(Mapping, kContestLogMapping);
}

}  // namespace kestrane
