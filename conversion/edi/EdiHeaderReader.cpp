// SPDX-License-Identifier: MIT
#include "EdiHeaderLayout.h"
#include "EdiInput.h"
#include "EdiLayout.h"
#include "EdiQsoReader.h"
#include "EdiReader.h"

namespace kestrane {

namespace {

constexpr int kNameLine = 2;
constexpr int kDateLine = 3;
constexpr int kCallLine = 4;
constexpr int kLocatorLine = 5;
constexpr int kBandLine = 10;

}  // namespace

// The match is exact: "1,3 GHz" gives "23cm", but "1.3 GHz" with a point matches no entry and
// gives an empty name.
std::string_view BandName(std::string_view value) {
  for (const TEdiBand& band : kEdiBands)
    if (band.Value == value) return band.Name;
  return {};
}

void ReadEdiFile(const std::string& path, TContestLog& log, TCentury& century,
                 const TInvalidFileReport& report) {
  TReadPlace place;
  ReadEdiFile(path, log, century, report, place);
}

void ReadEdiFile(const std::string& path, TContestLog& log, TCentury& century,
                 const TInvalidFileReport& report, TReadPlace& place,
                 std::span<char> buffer) {
  TEdiInput input(path, report, place, buffer);

  input.ReadLine();
  log.Comment.Clear();
  if (input.Line() != kFirstLine) input.EdiError(1, kFirstLine);

  for (int number = 2; number <= 37; ++number) {
    const std::string_view expected = kEdiHeaderKeys[number - 2];
    const auto [key, value] = input.ReadKeyLine();
    if (key != expected) input.EdiError(number, expected);
    switch (number) {
      case kNameLine: log.ContestName.Assign(value); break;
      case kDateLine: century.Assign(value); break;
      case kCallLine: log.StationCall.Assign(value); break;
      case kLocatorLine: log.StationLocator.Assign(value); break;
      case kBandLine: log.Band.Assign(BandName(value)); break;
    }
  }

  ReadQsoSection(input, log, century);
}

}  // namespace kestrane
