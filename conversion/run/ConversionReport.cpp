// SPDX-License-Identifier: MIT
#include "ConversionReport.h"

#include "MessageLines.h"
#include "QuotedText.h"

namespace kestrane {

// Gathers a run's logs and warnings and words them as a report. Warnings collect in current_ while
// a log is converted; the callback set here then records the log and moves its lines to warnings_,
// so each log starts with no groups of its own. A log that stops the run never reaches the
// callback, so its warnings stay in current_, where Warnings still finds them.
void TConversionReport::Watch(TConversionOptions& options) {
  options.Converted = [this](const std::string& input, int qsos) {
    logs_.push_back({input, qsos});
    const std::vector<std::string> lines = current_.TakeLines();
    warnings_.insert(warnings_.end(), lines.begin(), lines.end());
  };
}

void TConversionReport::Report(const TDiagnostic& diagnostic) {
  if (diagnostic.Severity == TSeverity::kWarning) current_.Add(diagnostic);
}

bool TConversionReport::ReportWithoutText(const TDiagnostic& diagnostic) {
  // The severity is tested first so that an error is not counted in a warning's group of the same
  // kind.
  return diagnostic.Severity == TSeverity::kWarning && current_.CountRepeat(diagnostic);
}

std::vector<std::string> TConversionReport::Warnings() const {
  std::vector<std::string> lines = warnings_;
  const std::vector<std::string> current = current_.Lines();
  lines.insert(lines.end(), current.begin(), current.end());
  return lines;
}

std::vector<std::string> TConversionReport::Lines(const std::string& output,
                                                  const std::optional<std::string>& stop) const {
  int qsos = 0;
  for (const TLog& log : logs_) qsos += log.Qsos;
  const std::vector<std::string> warnings = Warnings();
  std::vector<std::string> lines;
  // Two logs of 3 and 1 QSOs written to out.adi give "2 logs and 4 QSOs went into out.adi".
  lines.push_back((stop ? "The run stopped after " : "") +
                  Counted(static_cast<int>(logs_.size()), "log", "logs") + " and " +
                  Counted(qsos, "QSO", "QSOs") + " went into " +
                  VisibleText(output));
  for (const TLog& log : logs_)
    lines.push_back(MessageOrigin(log.Path, 0) + Counted(log.Qsos, "QSO", "QSOs"));
  // Counts lines, not single warnings: a group of ten warnings of one kind is one line and adds 1.
  lines.push_back(warnings.empty()
                      ? std::string("Every log was read as it stands: no warnings.")
                      : Counted(static_cast<int>(warnings.size()), "warning", "warnings") +
                            ", where reading changed what a log says:");
  lines.insert(lines.end(), warnings.begin(), warnings.end());
  if (stop) lines.push_back(*stop);
  return lines;
}

}  // namespace kestrane
