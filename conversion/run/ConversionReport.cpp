// SPDX-License-Identifier: MIT
#include "ConversionReport.h"

#include "MessageLines.h"

namespace kestrane {

void TConversionReport::Watch(TConversionOptions& options) {
  options.Warnings = [this](const TWarning& warning) { warnings_.push_back(WarningLine(warning)); };
  options.Converted = [this](const std::string& input, int qsos) {
    logs_.push_back({input, qsos});
  };
}

std::vector<std::string> TConversionReport::Lines(const std::string& output,
                                                  const std::optional<std::string>& stop) const {
  int qsos = 0;
  for (const TLog& log : logs_) qsos += log.Qsos;
  std::vector<std::string> lines;
  lines.push_back((stop ? "The run stopped after " : "") +
                  Counted(static_cast<int>(logs_.size()), "log", "logs") + " and " +
                  Counted(qsos, "QSO", "QSOs") + " went into " +
                  output);
  for (const TLog& log : logs_) lines.push_back(log.Path + ": " + Counted(log.Qsos, "QSO", "QSOs"));
  lines.push_back(warnings_.empty()
                      ? std::string("Every log was read as it stands: no warnings.")
                      : Counted(static_cast<int>(warnings_.size()), "warning", "warnings") +
                            ", where reading changed what a log says:");
  lines.insert(lines.end(), warnings_.begin(), warnings_.end());
  if (stop) lines.push_back(*stop);
  return lines;
}

}  // namespace kestrane
