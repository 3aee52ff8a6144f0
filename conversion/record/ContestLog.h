// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "FixedText.h"

namespace kestrane {

// One QSO of an EDI log, ready to be written as an ADIF record. Every text is
// cut to its capacity when stored.
struct TQsoEntry {
  TFixedText<8> QsoDate;   // YYYYMMDD: the century, then the EDI date YYMMDD
  TFixedText<4> QsoTime;   // HHMM
  TFixedText<14> Call;     // call sign worked
  TFixedText<3> SentRst;   // report sent
  TFixedText<3> RcvdRst;   // report received
  TFixedText<4> SentNr;    // serial number sent, plain decimal
  TFixedText<4> RcvdNr;    // serial number received, plain decimal
  TFixedText<6> Mode;      // mode name, e.g. "SSB" or "CW/SSB"
  TFixedText<6> Locator;   // locator received
  TFixedText<6> Points;    // points, as written in the log
  // Kept for the ADIF 3 output; the ADIF 1.00 block does not write them.
  TFixedText<20> RcvdExchange;  // exchange received
  std::int32_t LineNumber = 0;  // the QSO line's number in its file
};

inline constexpr int kMaxQsos = 9999;

// The QSO table, numbered 1 to kMaxQsos like the lines of the QSO section.
class TQsoTable {
 public:
  TQsoEntry& operator[](int number) { return entries_[Index(number)]; }
  const TQsoEntry& operator[](int number) const {
    return entries_[Index(number)];
  }

 private:
  static std::size_t Index(int number) {
    if (number < 1 || number > kMaxQsos) RejectNumber();
    return static_cast<std::size_t>(number - 1);
  }
  [[noreturn]] static void RejectNumber();
  std::array<TQsoEntry, kMaxQsos> entries_{};
};

// What one EDI file contributes to the ADIF output. A run creates one record
// and the reader fills it anew for every file; entries above QsoCount may
// still hold QSOs of an earlier file and are never read.
struct TContestLog {
  TFixedText<75> ContestName;  // value of "TName="
  TFixedText<7> Band;          // band name derived from "PBand="
  std::int32_t QsoCount = 0;   // from "[QSORecords;N]"; <= 0 means no QSOs
  TFixedText<150> Comment;     // first line of the file's ADIF block
  TQsoTable Qsos;              // entries 1 to QsoCount are this file's
  // Kept for the ADIF 3 output; the ADIF 1.00 block does not write them.
  TFixedText<14> StationCall;   // value of "PCall="
  TFixedText<6> StationLocator; // value of "PWWLo="
};

// The record is mapped in pages of 2 MiB where the system has them, and
// so on a boundary of 2 MiB: its mapping is this long, with room to align.
inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
// The record's pages also hold, after it, room for the run's buffers and
// tables (RunBuffers.h): those pages are filled at once anyway, where pages
// of their own would each cost a fault at their first touch. The room is
// zero in a new record.
inline constexpr std::size_t kRunRoomOffset = (sizeof(TContestLog) + 63) / 64 * 64;
inline constexpr std::size_t kRunRoomBytes = std::size_t{1024} << 10;
inline constexpr std::size_t kRunRoomEnd = kRunRoomOffset + kRunRoomBytes;
// One huge page holds both: a second would be filled and kept for nothing.
static_assert(kRunRoomEnd <= kHugePageBytes);
// The record and the room in whole huge pages.
inline constexpr std::size_t kContestLogHugeBytes =
    (kRunRoomEnd + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
inline constexpr std::size_t kContestLogMapping = kContestLogHugeBytes + kHugePageBytes;

// Where the record lies in its mapping: at the mapping's first 2 MiB
// boundary.
inline TContestLog* ContestLogIn(void* mapping) {
  const auto at = (reinterpret_cast<std::uintptr_t>(mapping) + kHugePageBytes - 1) &
                  ~std::uintptr_t{kHugePageBytes - 1};
  return reinterpret_cast<TContestLog*>(at);
}

struct TContestLogDeleter {
  void* Mapping = nullptr;  // of kContestLogMapping bytes, the record inside
  void operator()(TContestLog* log) const;
};
using TContestLogPtr = std::unique_ptr<TContestLog, TContestLogDeleter>;

// A new, empty record, in memory that the system maps whole at once.
TContestLogPtr NewContestLog();

// The room for the run's buffers and tables after the record of log.
inline std::span<char> RunRoom(const TContestLogPtr& log) {
  return {reinterpret_cast<char*>(log.get()) + kRunRoomOffset, kRunRoomBytes};
}

// The first two characters of the "TDate=" value, put in front of every QSO
// date. Kept beside the record and set again for every file.
using TCentury = TFixedText<2>;

}  // namespace kestrane
