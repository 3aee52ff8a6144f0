// SPDX-License-Identifier: MIT
#include <array>

#include "EdiInput.h"
#include "EdiLayout.h"
#include "EdiQsoReader.h"
#include "EdiReader.h"

namespace kestrane {

namespace {

// Keys of header lines 2 to 37, in file order.
constexpr std::array<std::string_view, 36> kHeaderKeys{
    "TName=", "TDate=", "PCall=", "PWWLo=", "PExch=", "PAdr1=",
    "PAdr2=", "PSect=", "PBand=", "PClub=", "RName=", "RCall=",
    "RAdr1=", "RAdr2=", "RPoCo=", "RCity=", "RCoun=", "RPhon=",
    "RHBBS=", "MOpe1=", "MOpe2=", "STXEq=", "SPowe=", "SRXEq=",
    "SAnte=", "SAntH=", "CQSOs=", "CQSOP=", "CWWLs=", "CWWLB=",
    "CExcs=", "CExcB=", "CDXCs=", "CDXCB=", "CToSc=", "CODXC="};

constexpr int kNameLine = 2;
constexpr int kDateLine = 3;
constexpr int kCallLine = 4;
constexpr int kLocatorLine = 5;
constexpr int kBandLine = 10;

}  // namespace

std::string_view BandName(std::string_view value) {
  struct TBand {
    std::string_view Value;
    std::string_view Name;
  };
  static constexpr std::array<TBand, 16> kBands{{
      {"50 MHz", "6m"},      {"70 MHz", "4m"},     {"144 MHz", "2m"},
      {"432 MHz", "70cm"},   {"1,3 GHz", "23cm"},  {"2,3 GHz", "13cm"},
      {"3,4 GHz", "9cm"},    {"5,7 GHz", "6cm"},   {"10 GHz", "3cm"},
      {"24 GHz", "1.25cm"},  {"47 GHz", "6mm"},    {"76 GHz", "4mm"},
      {"120 GHz", "2.5mm"},  {"144 GHz", "2mm"},   {"248 GHz", "1mm"},
      {"", "?"},
  }};
  for (const TBand& band : kBands)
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
    const std::string_view expected = kHeaderKeys[number - 2];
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
