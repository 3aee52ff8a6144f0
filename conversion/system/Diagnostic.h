// SPDX-License-Identifier: MIT
#pragma once

// What the core has to say about a place in a file: a warning of a reading
// or a writing, a finding of a check, or the error that stopped a run. The
// file layer is the first to have something to say (a step on a file that
// fails), so the record lives at the bottom, where every stage reaches it.
// The core only fills it in; each front end words it in one place.

#include <string>

namespace kestrane {

enum class TSeverity {
  kWarning,  // the run goes on
  kError,    // the file does not convert, or a contest would refuse it
};

struct TDiagnostic {
  // The file, as the run was given it; empty when none applies.
  std::string Path;
  // 1 for the file's first line; 0 for the file as a whole.
  int Line = 0;
  TSeverity Severity = TSeverity::kWarning;
  // A stable name for what was found, which groups and filters
  // diagnostics: "layout", "number", "io" and "output" for what stops a run
  // (StopError.h), a reading's own names ("serial", "band") for its
  // warnings.
  std::string Kind;
  // The words, without path, line or severity.
  std::string Text;
  // Of a line that breaks the EDI layout ("layout"): what the line must be,
  // such as "PBand=". The invalid-file report names it in words of its own,
  // which are not Text's; empty for every other kind.
  std::string Expected;
};

// Where the diagnostics of a run go. The run is given one by its front end
// and hands it down to every reader and writer it uses. Every diagnostic is
// reported as it is found, one by one; grouping them is the front end's
// affair.
class TDiagnosticSink {
 public:
  // Takes a diagnostic whole.
  virtual void Report(const TDiagnostic& diagnostic) = 0;

  // Offered a diagnostic whose text is not made yet (Text is empty). A sink
  // that has no use for the text, as of a warning of a kind it shows
  // already, takes the diagnostic here and returns true: it is not reported
  // again. Otherwise its text is made and it comes to Report. So a reading
  // that warns of every line of a log makes only the texts a front end
  // shows. By default every diagnostic comes whole.
  virtual bool ReportWithoutText(const TDiagnostic& diagnostic) {
    (void)diagnostic;
    return false;
  }

 protected:
  ~TDiagnosticSink() = default;
};

}  // namespace kestrane
