// SPDX-License-Identifier: MIT
#include "MessageLines.h"

#include <new>

#include "Errors.h"
#include "QuotedText.h"

namespace kestrane {

// Words diagnostics and tallies as single lines for the front ends. The line builders share their
// parts: MessageOrigin gives the place, MessageText the words, and both pass what they show
// through VisibleText. Counted takes the singular for exactly 1, so 0 reads as "0 QSOs".
// UnforeseenStop works the other way, turning an exception into a diagnostic that StopLine can
// word.
std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string MessageOrigin(const std::string& path, int line) {
  if (path.empty()) return {};
  const std::string visible = VisibleText(path);
  return line > 0 ? visible + ':' + std::to_string(line) + ": " : visible + ": ";
}

std::string MessageText(const TDiagnostic& diagnostic) { return VisibleText(diagnostic.Text); }

std::string WarningText(const TDiagnostic& warning, int more) {
  // more leaves out the warning shown: three warnings of a kind arrive as 2 and end in "(and 2
  // more lines like it)".
  if (more == 0) return MessageText(warning);
  return MessageText(warning) + " (and " + Counted(more, "more line", "more lines") +
         " like it)";
}

std::string WarningLine(const TDiagnostic& warning, int more) {
  return MessageOrigin(warning.Path, warning.Line) + "warning: " + WarningText(warning, more);
}

std::string CheckErrorLine(const TDiagnostic& error) {
  return MessageOrigin(error.Path, error.Line) + "error: " + Sentence(MessageText(error));
}

std::string StopLine(const TDiagnostic& stop) {
  return MessageOrigin(stop.Path, stop.Line) + Sentence(MessageText(stop));
}

TDiagnostic UnforeseenStop(const std::exception& error) {
  // The pointer form of the cast yields null for other exceptions instead of throwing.
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return OutOfMemory().Diagnostic();
  // Path stays empty, so MessageOrigin puts nothing before the text.
  TDiagnostic diagnostic;
  diagnostic.Severity = TSeverity::kError;
  diagnostic.Text = error.what();
  return diagnostic;
}

std::string InvalidFileReport(const TDiagnostic& layout) {
  return "Error: file " + VisibleText(layout.Path) + " is not an vaild edi file (line" +
         std::to_string(layout.Line) + " must be '" + layout.Expected + "')";
}

// Three files of which two convert, with 40 QSOs, give "3 files checked: 2 convert, 1 does not; 40
// QSOs."
std::string CheckSummary(const TCheckTally& tally) {
  return Counted(tally.Files, "file", "files") + " checked: " +
         Counted(tally.Converting, "converts", "convert") + ", " +
         Counted(tally.Files - tally.Converting, "does not", "do not") + "; " +
         Counted(tally.Qsos, "QSO", "QSOs") + ".";
}

}  // namespace kestrane
