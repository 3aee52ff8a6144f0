// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "Diagnostic.h"

namespace kestrane {

// Reports the warnings of one file to a sink. One record serves every
// warning, and a warning's text is made only where the sink needs it: a
// log with a thousand odd lines costs no allocation per line once the
// record's texts have grown.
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
    diagnostic_.Line = line;
    diagnostic_.Kind.assign(kind);
    diagnostic_.Text.clear();
    if (sink_.NeedsText(diagnostic_)) {
      if constexpr (std::is_invocable_v<TText, std::string&>)
        text(diagnostic_.Text);
      else
        diagnostic_.Text = text();
    }
    sink_.Report(diagnostic_);
  }

  const std::string& Path() const { return diagnostic_.Path; }
  TDiagnosticSink& Sink() const { return sink_; }

 private:
  TDiagnosticSink& sink_;
  TDiagnostic diagnostic_;
};

}  // namespace kestrane
