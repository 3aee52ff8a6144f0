// SPDX-License-Identifier: MIT
#pragma once

// The errors that stop a conversion run. Each carries its diagnostic, whose
// text is the message the user sees; nothing between the run and the front
// end catches them except to close files.

#include <string>
#include <string_view>

#include "IoError.h"
#include "StopError.h"

namespace kestrane {

// Integer text that cannot be converted: "'%s' is not a valid integer
// value". ParseInteger, which meets it, knows no file; the reader that
// called it names the file and the line (Located).
class TConvertError : public TStopError {
 public:
  explicit TConvertError(std::string message, std::string path = {}, int line = 0)
      : TStopError(kNumberKind, std::move(message), std::move(path), line) {}

  // The same error, at line of the file at path.
  TConvertError Located(const std::string& path, int line) const {
    return TConvertError(Diagnostic().Text, path, line);
  }
};

// A run that cannot start because it would damage its own input. Its text
// names the output itself; the diagnostic names no file apart.
class TRunError : public TStopError {
 public:
  explicit TRunError(std::string message)
      : TStopError(kOutputKind, std::move(message)) {}
};

// Ends a run whose error has already been reported to the run's sink (an
// invalid EDI file): the diagnostic is that one. Its message is empty, and
// front ends show nothing more for it.
class TSilentStop : public TStopError {
 public:
  explicit TSilentStop(TDiagnostic diagnostic) : TStopError(std::move(diagnostic)) {}
  const char* what() const noexcept override { return ""; }
};

// message as a sentence ends: one "." appended when its last byte sorts
// after "." ("File access denied."), none after ".", "!", ")", a quote mark
// or a blank.
std::string Sentence(std::string_view message);

// The text of the application's error box for a message: the message as a
// sentence.
std::string ErrorBoxText(const std::string& message);

}  // namespace kestrane
