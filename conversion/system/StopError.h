// SPDX-License-Identifier: MIT
#pragma once

// The errors that stop a run share one base, which carries the diagnostic
// of the stop: what stopped it and, where they are known, the file and the
// line. A front end shows the diagnostic; it finds nothing elsewhere.

#include <exception>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "Diagnostic.h"

namespace kestrane {

// The kinds of the diagnostics of what stops a run.
inline constexpr std::string_view kLayoutKind = "layout";  // a line breaks the EDI layout
inline constexpr std::string_view kNumberKind = "number";  // a number does not convert
inline constexpr std::string_view kIoKind = "io";          // a step on a file failed
inline constexpr std::string_view kOutputKind = "output";  // the output is one of the inputs
inline constexpr std::string_view kMemoryKind = "memory";  // memory ran out

class TStopError : public std::exception {
 public:
  // The diagnostic's severity becomes kError: a stop is an error.
  explicit TStopError(TDiagnostic diagnostic)
      : diagnostic_(std::make_shared<const TDiagnostic>(Stopping(std::move(diagnostic)))) {}
  // A stop of kind with text, at line of the file at path where known.
  TStopError(std::string_view kind, std::string text, std::string path = {}, int line = 0)
      : TStopError(Made(kind, std::move(text), std::move(path), line)) {}

  const TDiagnostic& Diagnostic() const noexcept { return *diagnostic_; }
  // The message: the diagnostic's text.
  const char* what() const noexcept override { return diagnostic_->Text.c_str(); }

 private:
  static TDiagnostic Made(std::string_view kind, std::string text, std::string path, int line) {
    TDiagnostic diagnostic;
    diagnostic.Path = std::move(path);
    diagnostic.Line = line;
    diagnostic.Kind = kind;
    diagnostic.Text = std::move(text);
    return diagnostic;
  }
  static TDiagnostic Stopping(TDiagnostic diagnostic) {
    diagnostic.Severity = TSeverity::kError;
    return diagnostic;
  }
  // Shared, so that copying the error, as throwing and catching may, cannot
  // fail.
  std::shared_ptr<const TDiagnostic> diagnostic_;
};

// The stop of a run that ran out of memory, at line of the file at path
// where they are known: "Out of memory". A reading that runs out names its
// file and line as every other stop does.
inline TStopError OutOfMemory(std::string path = {}, int line = 0) {
  return TStopError(kMemoryKind, "Out of memory", std::move(path), line);
}

// Calls read, which reads the file at path: memory that runs out in it
// stops the run with OutOfMemory at that file and at line(), the line the
// reading was at. Every other error passes as it is.
template <typename TRead, typename TLine>
void ReadWithinMemory(const std::string& path, TRead&& read, TLine&& line) {
  try {
    read();
  } catch (const std::bad_alloc&) {
    throw OutOfMemory(path, line());
  }
}

}  // namespace kestrane
