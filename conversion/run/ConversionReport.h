// SPDX-License-Identifier: MIT
#pragma once

// What a run converted, gathered as it goes, for a front end that shows it
// once the run has ended: how many logs and QSOs went into the output, each
// log with its QSOs, and the warnings as the command-line converter words
// and groups them.

#include <optional>
#include <string>
#include <vector>

#include "ConversionOptions.h"
#include "Diagnostic.h"
#include "WarningGroups.h"

namespace kestrane {

// The run's sink: it keeps the warnings. The error that stops a run comes
// to Lines.
class TConversionReport final : public TDiagnosticSink {
 public:
  // Points options' Converted at this report, which must outlive the run.
  void Watch(TConversionOptions& options);

  void Report(const TDiagnostic& diagnostic) override;
  bool ReportWithoutText(const TDiagnostic& diagnostic) override;

  // The report's lines: a summary naming output, one line per log
  // converted, then the warnings in the order the run gave them. stop,
  // when given, is the line of the error that stopped the run: the summary
  // says so, and the line ends the report.
  std::vector<std::string> Lines(const std::string& output,
                                 const std::optional<std::string>& stop = std::nullopt) const;
  // The warnings' lines, those of a file that stopped the run included.
  std::vector<std::string> Warnings() const;

 private:
  struct TLog {
    std::string Path;
    int Qsos;
  };
  std::vector<TLog> logs_;
  std::vector<std::string> warnings_;  // of the logs converted
  TWarningGroups current_;             // of the log being converted
};

}  // namespace kestrane
