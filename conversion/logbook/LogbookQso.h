// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kestrane {

// The fields of one ADIF record that a contest log is made from, each value
// as the file holds it: nothing trimmed, its bytes UTF-8 or whatever the
// writing program used. A field that the record lacks is empty.
struct TLogbookQso {
  std::string Call;
  std::string QsoDate;  // YYYYMMDD
  std::string TimeOn;   // HHMM or HHMMSS
  std::string Band;     // "2m", "70cm", ...
  std::string Freq;     // MHz
  std::string Mode;
  std::string Submode;
  std::string RstSent;
  std::string RstRcvd;
  std::string Stx;        // serial number sent
  std::string Srx;        // serial number received
  std::string StxString;  // exchange sent
  std::string SrxString;  // exchange received
  std::string Gridsquare;
  std::string StationCallsign;
  std::string Operator;
  std::string MyGridsquare;
  std::string ContestId;
  // The line of the file on which the record's first field stands.
  int Line = 0;
};

}  // namespace kestrane
