// SPDX-License-Identifier: MIT
#include "FileDiagnostics.h"

namespace kestrane {

// Refills the one reused record, clearing the text left by the warning before, and offers it to
// the sink.
bool TFileDiagnostics::Offer(int line, std::string_view kind) {
  diagnostic_.Line = line;
  diagnostic_.Kind.assign(kind);
  diagnostic_.Text.clear();
  return sink_.ReportWithoutText(diagnostic_);
}

}  // namespace kestrane
