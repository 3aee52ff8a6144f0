// SPDX-License-Identifier: MIT
#include "ReadEdiFile.h"

#include <optional>

#include "BandName.h"
#include "EdiHeaderLayout.h"
#include "EdiInput.h"
#include "EdiLayout.h"
#include "EdiQsoReader.h"
#include "StopError.h"

namespace kestrane {

namespace {

// Reads an EDI log under a guard for memory that runs out. The input is opened inside the guarded
// step, then the header is checked line by line and the QSO section read from the same input.
// Layout errors leave by exception, so later steps see only lines that passed.
constexpr int kNameLine = 2;
constexpr int kDateLine = 3;
constexpr int kCallLine = 4;
constexpr int kLocatorLine = 5;
constexpr int kBandLine = 10;

void ReadLog(TEdiInput& input, TContestLog& log, TCentury& century, TBadNumbers badNumbers) {
  input.ReadLine();
  log.Comment.Clear();
  if (input.Line() != kFirstLine) input.EdiError(1, kFirstLine);

  for (int number = 2; number <= 37; ++number) {
    const std::string_view expected = kEdiHeaderKeys[number - 2];
    const auto [key, value] = input.ReadKeyLine();
    // EdiError throws, so the switch below stores a value only under its expected key.
    if (key != expected) input.EdiError(number, expected);
    switch (number) {
      case kNameLine: log.ContestName.Assign(value); break;
      case kDateLine: century.Assign(value); break;
      case kCallLine: log.StationCall.Assign(value); break;
      case kLocatorLine: log.StationLocator.Assign(value); break;
      case kBandLine: log.Band.Assign(BandName(value)); break;
    }
  }

  ReadQsoSection(input, log, century, badNumbers);
}

}  // namespace

void ReadEdiFile(const std::string& path, TContestLog& log, TCentury& century,
                 TDiagnosticSink& sink, std::span<char> buffer, TBadNumbers badNumbers) {
  // Declared outside the guarded step so that its line number can still be read after that step
  // fails; until the input is constructed, the line is 0.
  std::optional<TEdiInput> input;
  ReadWithinMemory(
      path,
      [&] {
        input.emplace(path, sink, buffer);
        ReadLog(*input, log, century, badNumbers);
      },
      [&] { return input ? input->LineNumber() : 0; });
}

}  // namespace kestrane
