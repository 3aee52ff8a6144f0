// SPDX-License-Identifier: MIT
#include "AdifToEdiError.h"

#include <utility>

namespace kestrane {

// Carries a diagnostic as an exception; the base class copies its text for what() before the
// diagnostic is moved from.
TAdifToEdiError::TAdifToEdiError(TDiagnostic diagnostic)
    : std::runtime_error(diagnostic.Text), diagnostic_(std::move(diagnostic)) {}

void StopAdifToEdi(const std::string& path, int line, std::string kind, std::string text) {
  // Severity is fixed here, so callers choose only place, kind and text.
  throw TAdifToEdiError(
      TDiagnostic{path, line, TSeverity::kError, std::move(kind), std::move(text)});
}

}  // namespace kestrane
