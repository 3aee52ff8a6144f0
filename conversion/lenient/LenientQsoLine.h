// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "ContestLog.h"
#include "LenientLine.h"
#include "LenientWarnings.h"

namespace kestrane {

// Where the century in front of each QSO date comes from: the header's
// "TDate=", or, when the header gives none, each QSO's own year (00 to 79
// in 2000 onwards, 80 to 99 in the 1900s).
struct TCenturyRule {
  TCentury Century;
  bool FromYear = false;

  // The century in front of date.
  std::string_view For(std::string_view date) const {
    return FromYear ? OfYear(date) : Century.View();
  }
  static std::string_view OfYear(std::string_view date);
  // Stores date with its century in front into target, cut to its
  // capacity.
  void AssignDate(TFixedText<8>& target, std::string_view date) const;
};

// Reads one QSO line into qso as the QSO line reader does, and reads as
// their writers meant what it would refuse or misread, with a warning each:
// blanks around values, serial numbers with characters after them ("010/"),
// a serial number fused with the locator ("020 KN33GY") or with the report
// ("59001"), mode codes written as names or not understood. Values too long
// for their fields are cut with a warning. Never throws. line is followed
// by padding, as the lenient line reader hands it out.
void ReadQsoLineLeniently(const TLenientLine& line, int lineNumber,
                          const TCenturyRule& century, TQsoEntry& qso,
                          TLenientWarnings& warnings);

}  // namespace kestrane
