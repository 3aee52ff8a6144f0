// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "ReadPlace.h"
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
  // When set, the run keeps it up to date as it reads each input, so that
  // after a stop it names the input and the line being read. Owned by the
  // caller; it must outlive the run.
  TReadPlace* Place = nullptr;
  // Read the inputs as contest programs write them (ReadEdiFileLeniently),
  // warning of every departure from the layout that changes what is read.
  bool Lenient = false;
  // Told of each input once its QSOs are in the output, with their number,
  // so that a front end can say what went where.
  std::function<void(const std::string& input, int qsos)> Converted;
  // Write the ADIF to standard output; the output path is not used, and the
  // refusal of an output that is one of the inputs does not apply.
  bool StandardOutput = false;
};

}  // namespace kestrane
