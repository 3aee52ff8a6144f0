// SPDX-License-Identifier: MIT
#include "EdiInput.h"

#include "Errors.h"

namespace kestrane {

namespace {

// Set before the file is opened, so that a failure to open it leaves no line
// of an earlier file in place.
TReadPlace& AtStart(TReadPlace& place) {
  place.Line = 0;
  place.Expected.clear();
  return place;
}

}  // namespace

void ReportInvalidFile(const std::string& path, int lineNumber,
                       std::string_view expectedKey, const TInvalidFileReport& report,
                       TReadPlace& place) {
  place.Line = lineNumber;
  place.Expected.assign(expectedKey);
  report("Error: file " + path + " is not an vaild edi file (line" +
         std::to_string(lineNumber) + " must be '" + std::string(expectedKey) + "')");
  throw TSilentStop();
}

TEdiInput::TEdiInput(const std::string& path, const TInvalidFileReport& report,
                     TReadPlace& place, std::span<char> buffer)
    : path_(path), report_(report), place_(AtStart(place)), reader_(path, buffer) {}

std::pair<std::string_view, std::string_view> TEdiInput::ReadKeyLine() {
  ReadLine();
  const std::string_view line = line_;
  const auto keyLength = std::min<std::size_t>(6, line.size());
  return {line.substr(0, keyLength), line.substr(keyLength)};
}

void TEdiInput::EdiError(int lineNumber, std::string_view expectedKey) {
  reader_.Close();
  ReportInvalidFile(path_, lineNumber, expectedKey, report_, place_);
}

}  // namespace kestrane
