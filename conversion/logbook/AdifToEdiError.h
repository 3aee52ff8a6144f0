// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

#include "Diagnostic.h"

namespace kestrane {

// What stops a conversion from ADIF logbooks to an EDI contest log: a file
// that cannot be read as ADIF, or QSOs and settings that make no valid
// contest log. It carries the diagnostic the front end shows, an error.
class TAdifToEdiError : public std::runtime_error {
 public:
  explicit TAdifToEdiError(TDiagnostic diagnostic);
  const TDiagnostic& Diagnostic() const { return diagnostic_; }

 private:
  TDiagnostic diagnostic_;
};

// Stops the conversion with an error at line of the file at path (line 0
// for the file as a whole, an empty path for the run as a whole): the one
// place that throws TAdifToEdiError.
[[noreturn]] void StopAdifToEdi(const std::string& path, int line, std::string kind,
                                std::string text);

}  // namespace kestrane
