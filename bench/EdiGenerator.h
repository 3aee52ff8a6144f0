// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Random.h"

namespace kestrane::bench {

// Writes realistic REG1TEST contest logs as a logging program would: the
// first line, the 36 header lines in their fixed order with plausible values,
// a few remark lines, "[QSORecords;N]", N QSO lines of 15 fields and a closing
// line, all ending in CR LF. Output depends on the seed alone.
class TEdiGenerator {
 public:
  explicit TEdiGenerator(std::uint64_t seed) : random_(seed) {}

  // The whole text of one log with qsoCount QSO lines (0 to 9999).
  std::string Log(int qsoCount);

 private:
  void AddLine(std::string_view text);
  void AddHeader(int qsoCount);
  void AddQso(int number);

  TRandom random_;
  std::string text_;
  int month_ = 1;
  int firstDay_ = 1;
  int qsoCount_ = 0;
};

// Writes the log of generator seed seed with qsoCount QSOs to path; throws
// std::runtime_error when the file cannot be written.
void WriteEdiLog(const std::string& path, std::uint64_t seed, int qsoCount);

}  // namespace kestrane::bench
