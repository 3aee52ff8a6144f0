#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "Conversion.h"
#include "Warnings.h"

namespace kestrane {

// What the command-line converter's options change in a run. Left as they
// are, the run is exactly the desktop program's.
struct TConversionOptions {
  // Where the warnings of the inputs go, grouped per file.
  TWarningReport Warnings;
  // One ADIF 3.1.4 file (TAdif3Writer) in place of the ADIF 1.00 blocks.
  bool Adif3 = false;
  // The ADIF 3 header's CREATED_TIMESTAMP: when the options were made.
  std::chrono::sys_seconds Created =
      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
};

// RunConversion as shaped by options: the same record, the same order of
// reading and writing and the same stops and errors as the run above. The
// ADIF 3 header is written before the first input is read.
void RunConversion(const std::vector<std::string>& inputs,
                   const std::string& output, const TConversionOptions& options,
                   const TInvalidFileReport& report);

}  // namespace kestrane
