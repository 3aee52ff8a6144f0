// SPDX-License-Identifier: MIT
#include "FileCheck.h"

#include <algorithm>

#include "Conversion.h"
#include "Errors.h"

namespace kestrane {

namespace {

// Passes every diagnostic on to sink and counts the errors among them.
class TErrorCount final : public TDiagnosticSink {
 public:
  explicit TErrorCount(TDiagnosticSink& sink) : sink_(sink) {}
  void Report(const TDiagnostic& diagnostic) override {
    if (diagnostic.Severity == TSeverity::kError) ++errors_;
    sink_.Report(diagnostic);
  }
  bool ReportWithoutText(const TDiagnostic& diagnostic) override {
    // A diagnostic the sink declines comes back through Report and is counted there; counting it
    // before this test would count it twice.
    if (!sink_.ReportWithoutText(diagnostic)) return false;
    if (diagnostic.Severity == TSeverity::kError) ++errors_;
    return true;
  }
  int Errors() const { return errors_; }

 private:
  TDiagnosticSink& sink_;
  int errors_ = 0;
};

}  // namespace

// Judges the file by the errors that passed through counted, not by whether the reading threw,
// since with kReadOn bad numbers are reported while the reading goes on.
TFileCheck CheckFile(const std::string& path, TContestLog& log,
                     const TConversionOptions& options, TDiagnosticSink& sink) {
  TErrorCount counted(sink);
  // New for each check, so the result does not depend on files checked before.
  TCentury century;
  try {
    ReadInput(path, log, century, counted, options, {}, TBadNumbers::kReadOn);
  } catch (const TSilentStop&) {
    // Reported to the sink already.
  } catch (const TStopError& stop) {
    // Goes through counted rather than straight to sink, or the stop would be missing from the
    // count tested below.
    counted.Report(stop.Diagnostic());
  }
  if (counted.Errors() > 0) return {false, 0};
  return {true, std::max(log.QsoCount, 0)};
}

}  // namespace kestrane
