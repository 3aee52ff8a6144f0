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

namespace kestrane {

class TConversionReport {
 public:
  // Points options' Warnings and Converted at this report, which must
  // outlive the run.
  void Watch(TConversionOptions& options);

  // The report's lines: a summary naming output, one line per log
  // converted, then the warnings in the order the run gave them. stop,
  // when given, is the line of the error that stopped the run: the summary
  // says so, and the line ends the report.
  std::vector<std::string> Lines(const std::string& output,
                                 const std::optional<std::string>& stop = std::nullopt) const;
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  struct TLog {
    std::string Path;
    int Qsos;
  };
  std::vector<TLog> logs_;
  std::vector<std::string> warnings_;
};

}  // namespace kestrane
