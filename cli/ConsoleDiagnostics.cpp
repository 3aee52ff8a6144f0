// SPDX-License-Identifier: MIT
#include "ConsoleDiagnostics.h"

#include <cstdio>
#include <string>

#include "Console.h"
#include "MessageLines.h"
#include "StopError.h"

namespace kestrane {

void TConsoleDiagnostics::Report(const TDiagnostic& diagnostic) {
  if (diagnostic.Severity == TSeverity::kWarning) {
    warnings_.Add(diagnostic);
    return;
  }
  EndFile();
  // Both conditions must hold: an error of another kind in a run, or a layout error in a check,
  // still gets the one-line form.
  const bool invalidFile = mode_ == TMode::kRun && diagnostic.Kind == kLayoutKind;
  Print(stderr,
        (invalidFile ? InvalidFileReport(diagnostic) : CheckErrorLine(diagnostic)) + '\n');
}

// The severity test comes first, so an error answers false without reaching the warning groups.
bool TConsoleDiagnostics::ReportWithoutText(const TDiagnostic& diagnostic) {
  return diagnostic.Severity == TSeverity::kWarning && warnings_.CountRepeat(diagnostic);
}

// Report and Stop call this too, so it can run more than once for one file.
void TConsoleDiagnostics::EndFile() {
  for (const std::string& line : warnings_.TakeLines()) Print(stderr, line + '\n');
}

void TConsoleDiagnostics::Stop(const TDiagnostic& stop) {
  EndFile();
  Print(stderr, StopLine(stop) + '\n');
}

}  // namespace kestrane
