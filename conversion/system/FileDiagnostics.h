// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "Diagnostic.h"

namespace kestrane {

// Reports the warnings of one file to a sink. One record serves every
// warning, and a warning's text is made only where the sink needs it
// (ReportWithoutText): a log with a thousand odd lines costs no allocation
// per line.
class TFileDiagnostics {
 public:
  TFileDiagnostics(TDiagnosticSink& sink, const std::string& path) : sink_(sink) {
    diagnostic_.Path = path;
  }
  TFileDiagnostics(const TFileDiagnostics&) = delete;
  TFileDiagnostics& operator=(const TFileDiagnostics&) = delete;

  // Reports a warning of kind at line. text makes its text: text() returns
  // it, or text(std::string& out) appends it to out, which is empty.
  template <typename TText>
  void Warn(int line, std::string_view kind, TText&& text) {
    if (Offer(line, kind)) return;
    if constexpr (std::is_invocable_v<TText, std::string&>)
      text(diagnostic_.Text);
    else
      diagnostic_.Text = text();
    sink_.Report(diagnostic_);
  }

  const std::string& Path() const { return diagnostic_.Path; }
  TDiagnosticSink& Sink() const { return sink_; }

 private:
  // Fills in the record of a warning of kind at line but for its text, and
  // offers it to the sink so; whether the sink took it. Out of line, so that
  // the readers' loops, which warn in many places, stay small.
  bool Offer(int line, std::string_view kind);

  TDiagnosticSink& sink_;
  TDiagnostic diagnostic_;
};

}  // namespace kestrane
