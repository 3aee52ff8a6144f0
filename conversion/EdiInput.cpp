/*
 * Hands out the lines of one EDI file as keys and values and ends the run on a misplaced one.
 */
#include "EdiInput.h"

#include "Errors.h"

namespace kestrane {

TEdiInput::TEdiInput(const std::string& path, const TInvalidFileReport& report)
    : path_(path), report_(report), reader_(path) {}

std::pair<std::string_view, std::string_view> TEdiInput::ReadKeyLine() {
  ReadLine();
  const std::string_view line = line_;
  // A shorter line is all key, with an empty value.
  const auto keyLength = std::min<std::size_t>(6, line.size());
  return {line.substr(0, keyLength), line.substr(keyLength)};
}

void TEdiInput::EdiError(int lineNumber, std::string_view expectedKey) {
  // Closed first, since the report may wait for the user.
  reader_.Close();
  report_("Error: file " + path_ + " is not an vaild edi file (line" +
          std::to_string(lineNumber) + " must be '" + std::string(expectedKey) +
          "')");
  throw TSilentStop();
}

}  // namespace kestrane
