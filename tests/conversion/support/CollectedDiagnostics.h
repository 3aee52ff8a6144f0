// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "Diagnostic.h"

namespace kestrane::test {

// A sink that keeps every diagnostic, for tests to look at.
class TCollectedDiagnostics : public TDiagnosticSink {
 public:
  void Report(const TDiagnostic& diagnostic) override { All.push_back(diagnostic); }

  // Each as "LINE KIND", in the order reported.
  std::vector<std::string> LinesAndKinds() const {
    std::vector<std::string> seen;
    for (const TDiagnostic& d : All) seen.push_back(std::to_string(d.Line) + " " + d.Kind);
    return seen;
  }
  // The texts of those of kind.
  std::vector<std::string> Texts(const std::string& kind) const {
    std::vector<std::string> texts;
    for (const TDiagnostic& d : All)
      if (d.Kind == kind) texts.push_back(d.Text);
    return texts;
  }

  std::vector<TDiagnostic> All;
};

}  // namespace kestrane::test
