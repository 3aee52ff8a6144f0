// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace kestrane {

// What the command-line converter's options change in a run. Left as they
// are, the run is exactly the desktop program's.
struct TConversionOptions {
  // One ADIF 3.1.4 file (TAdif3Writer) in place of the ADIF 1.00 blocks.
  bool Adif3 = false;
  // The ADIF 3 header's CREATED_TIMESTAMP: when the options were made.
  std::chrono::sys_seconds Created =
      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  // Read the inputs as contest programs write them (ReadEdiFileLeniently),
  // warning of every departure from the layout that changes what is read.
  bool Lenient = false;
  // Told of each input once its QSOs are in the output, with their number,
  // so that a front end can say what went where; every diagnostic of that
  // input has been reported by then.
  std::function<void(const std::string& input, int qsos)> Converted;
  // Write the ADIF to standard output; the output path is not used, and the
  // refusal of an output that is one of the inputs does not apply.
  bool StandardOutput = false;
};

}  // namespace kestrane
