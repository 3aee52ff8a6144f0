// SPDX-License-Identifier: MIT
#include "MessageLines.h"

#include "Errors.h"

namespace kestrane {

std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string MessageOrigin(const std::string& path, int line) {
  if (path.empty()) return {};
  return line > 0 ? path + ':' + std::to_string(line) + ": " : path + ": ";
}

std::string WarningLine(const TWarning& warning) {
  return MessageOrigin(warning.Path, warning.Line) + "warning: " + warning.Text;
}

std::string CheckErrorLine(const TCheckError& error) {
  return MessageOrigin(error.Path, error.Line) + "error: " + error.Text;
}

std::string StopLine(const std::exception& error, const TReadPlace& place) {
  if (dynamic_cast<const TConvertError*>(&error))
    return MessageOrigin(place.Path, place.Line) + ErrorBoxText(error.what());
  if (const auto* io = dynamic_cast<const TIoError*>(&error))
    return MessageOrigin(io->Path(), 0) + ErrorBoxText(error.what());
  return ErrorBoxText(error.what());
}

std::string InvalidFileText(const std::string& expected) {
  return expected.empty() ? "not a valid EDI file"
                          : "not a valid EDI file: this line must be '" + expected + "'";
}

std::string InvalidFileLine(const TReadPlace& place) {
  return MessageOrigin(place.Path, place.Line) + InvalidFileText(place.Expected);
}

std::string CheckSummary(int files, int converting, int qsos) {
  return Counted(files, "file", "files") + " checked: " +
         Counted(converting, "converts", "convert") + ", " +
         Counted(files - converting, "does not", "do not") + "; " +
         Counted(qsos, "QSO", "QSOs") + ".";
}

}  // namespace kestrane
