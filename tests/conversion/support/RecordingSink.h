// SPDX-License-Identifier: MIT
#pragma once

// A sink that keeps every diagnostic a run reports, in order, with what the
// user would be shown of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Diagnostic.h"
#include "MessageLines.h"
#include "StopError.h"
#include "WarningGroups.h"

namespace kestrane::test {

class TRecordingSink final : public TDiagnosticSink {
 public:
  void Report(const TDiagnostic& diagnostic) override { Diagnostics.push_back(diagnostic); }

  // The invalid-file report of the run, as the desktop program's box shows
  // it; empty when none was reported. There is one at most.
  std::string InvalidFileReport() const {
    std::string report;
    for (const TDiagnostic& diagnostic : Diagnostics) {
      if (diagnostic.Kind != kLayoutKind) continue;
      EXPECT_EQ(report, "") << "a second invalid-file report";
      EXPECT_EQ(diagnostic.Severity, TSeverity::kError);
      report = kestrane::InvalidFileReport(diagnostic);
    }
    return report;
  }

  // The warnings, each one, in order.
  std::vector<TDiagnostic> Warnings() const {
    std::vector<TDiagnostic> warnings;
    for (const TDiagnostic& diagnostic : Diagnostics)
      if (diagnostic.Severity == TSeverity::kWarning) warnings.push_back(diagnostic);
    return warnings;
  }

  // The warnings grouped as the front ends show them, one per kind: "LINE:
  // TEXT (and N more lines like it)".
  std::vector<std::string> GroupedWarnings() const {
    TWarningGroups groups;
    for (const TDiagnostic& warning : Warnings()) groups.Add(warning);
    std::vector<std::string> lines;
    for (const TWarningGroups::TGroup& group : groups.Groups())
      lines.push_back(std::to_string(group.First.Line) + ": " +
                      WarningText(group.First, group.More));
    return lines;
  }

  std::vector<TDiagnostic> Diagnostics;
};

// A sink for runs that must report nothing: any diagnostic fails the test.
class TNothingExpected final : public TDiagnosticSink {
 public:
  void Report(const TDiagnostic& diagnostic) override {
    ADD_FAILURE() << "unexpected diagnostic: " << StopLine(diagnostic);
  }
};

}  // namespace kestrane::test
