// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Random.h"

namespace kestrane::bench {

// A contest in a generated logbook: its band and its period, as a contest
// entry is cut out of the logbook.
struct TAdifContestPeriod {
  std::string_view Band;   // the ADIF band name
  std::string_view From;   // YYYYMMDDHHMM, UTC
  std::string_view Until;  // the same, the minute included
};

// The IARU Region 1 VHF contest of September 2024 on 2m, which every
// logbook holds.
inline constexpr TAdifContestPeriod kLogbookContest{"2m", "202409071400", "202409081359"};

// Writes realistic ADI files as logging programs export them, each QSO made
// up. Output depends on the seed alone.
class TAdifGenerator {
 public:
  explicit TAdifGenerator(std::uint64_t seed);

  // A station's logbook of qsoCount QSOs from 2019 to 2025, as a general
  // logging program exports what it took in: a header of text and fields,
  // one record a line, LF. Three of four QSOs are evenings of FT8, FT4,
  // MSK144, Q65 and JT65 on HF, 6m, 2m and 70cm as WSJT-X writes them
  // (lower-case names, 4-character grids from FT8, a name beyond ASCII now
  // and then, counted in bytes); the rest the contest weekends of VHF and
  // UHF contests (kLogbookContest among them, on 2m) as contest loggers
  // write them (upper-case names, serial numbers, their own APP_ fields).
  std::string Logbook(int qsoCount);

  // One contest of 24 hours on one band with qsoCount QSOs, as a contest
  // logger exports it: one of three ways, chosen by the seed (a record a
  // line with CR LF and the logger's APP_ fields; a lean record a line; a
  // field a line, lower case, a blank line after each record).
  std::string ContestLog(int qsoCount);

 private:
  struct TContest;
  struct TPlannedQso;
  enum class TStyle { kLogger, kLean, kFieldPerLine };

  // The QSOs of the contests of every year, contestQsos in all.
  void PlanContests(int contestQsos, std::vector<TContest>& contests,
                    std::vector<TPlannedQso>& plan);
  // qsoCount QSOs of WSJT-X, on evenings outside the contests.
  void PlanEvenings(int qsoCount, const std::vector<TContest>& contests,
                    std::vector<TPlannedQso>& plan);
  void AddMachineQso(const TPlannedQso& qso);
  void AddContestQso(const TPlannedQso& qso, TContest& contest, TStyle style);
  void AddContestHeader(TStyle style);
  void Field(std::string_view name, std::string_view value);
  void EndRecord(std::string_view tag);

  TRandom random_;
  std::string call_;
  std::string locator_;
  std::string text_;
  // How fields are parted and records ended in the file being written.
  std::string_view separator_ = " ";
  std::string_view lineEnd_ = "\n";
};

// Writes the logbook or the contest log of generator seed seed with qsoCount
// QSOs to path; throws std::runtime_error when the file cannot be written.
void WriteAdifLogbook(const std::string& path, std::uint64_t seed, int qsoCount);
void WriteAdifContestLog(const std::string& path, std::uint64_t seed, int qsoCount);

}  // namespace kestrane::bench
