// SPDX-License-Identifier: MIT
#include "EdiInput.h"

#include <algorithm>

namespace kestrane {

// Splits header lines into key and value, and turns layout and number errors into diagnostics that
// carry path and line. Layout errors always end in a throw; number errors are thrown or only
// reported. The sink gets the diagnostic before the throw moves it away.
void ReportInvalidFile(const std::string& path, int lineNumber, std::string_view expectedKey,
                       TDiagnosticSink& sink) {
  TDiagnostic diagnostic;
  diagnostic.Path = path;
  diagnostic.Line = lineNumber;
  diagnostic.Severity = TSeverity::kError;
  diagnostic.Kind = kLayoutKind;
  diagnostic.Text = "not a valid EDI file: this line must be '" + std::string(expectedKey) + "'";
  diagnostic.Expected = expectedKey;
  sink.Report(diagnostic);
  throw TSilentStop(std::move(diagnostic));
}

std::pair<std::string_view, std::string_view> TEdiInput::ReadKeyLine() {
  ReadLine();
  const std::string_view line = line_;
  // A line "PBan" gives that key and an empty value; substr(6) on it would throw
  // std::out_of_range.
  const auto keyLength = std::min<std::size_t>(6, line.size());
  return {line.substr(0, keyLength), line.substr(keyLength)};
}

void TEdiInput::EdiError(int lineNumber, std::string_view expectedKey) {
  // Must come first, as ReportInvalidFile does not return.
  reader_.Close();
  ReportInvalidFile(path_, lineNumber, expectedKey, sink_);
}

void TEdiInput::StopAtNumber(const TConvertError& error) const {
  throw error.Located(path_, lineNumber_);
}

void TEdiInput::ReportNumber(const TConvertError& error) const {
  sink_.Report(error.Located(path_, lineNumber_).Diagnostic());
}

}  // namespace kestrane
