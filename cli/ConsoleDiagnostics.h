// SPDX-License-Identifier: MIT
#pragma once

// How kestrane-convert tells the user, on standard error, what a run or a
// check found: the one place that words and groups its diagnostics.

#include "Diagnostic.h"
#include "WarningGroups.h"

namespace kestrane {

class TConsoleDiagnostics final : public TDiagnosticSink {
 public:
  // A run shows an invalid file in the invalid-file report, the text of the
  // desktop program's box; a check lists it with its other errors.
  enum class TMode { kRun, kCheck };
  explicit TConsoleDiagnostics(TMode mode) : mode_(mode) {}

  // Warnings are held until their file is done, then printed one line per
  // kind ("PATH:LINE: warning: TEXT (and N more lines like it)"). Errors are
  // printed at once, after the warnings held: "PATH:LINE: error: TEXT" in a
  // check, the invalid-file report in a run.
  void Report(const TDiagnostic& diagnostic) override;
  bool ReportWithoutText(const TDiagnostic& diagnostic) override;

  // The file whose diagnostics came last is done.
  void EndFile();
  // The line of the error that stopped a run, after the warnings held.
  void Stop(const TDiagnostic& stop);

 private:
  TMode mode_;
  TWarningGroups warnings_;
};

}  // namespace kestrane
