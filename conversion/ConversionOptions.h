#pragma once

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
  // Read the inputs as contest programs write them (ReadEdiFileLeniently),
  // warning of every departure from the layout that changes what is read.
  bool Lenient = false;
};

// RunConversion as shaped by options: the same record, the same order of
// reading and writing and the same stops and errors as the run above.
void RunConversion(const std::vector<std::string>& inputs,
                   const std::string& output, const TConversionOptions& options,
                   const TInvalidFileReport& report);

}  // namespace kestrane
