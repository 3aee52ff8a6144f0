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
};

// Reads one QSO line into qso as the QSO line reader does, and reads as
// their writers meant what it would refuse or misread, with a warning each:
// blanks around values, serial numbers with characters after them ("010/"),
// a serial number fused with the locator ("020 KN33GY") or with the report
// ("59001"), mode codes written as names or not understood. Values too long
// for their fields are cut with a warning. Never throws.
void ReadQsoLineLeniently(std::string_view line, int lineNumber,
                          const TCenturyRule& century, TQsoEntry& qso,
                          TLenientWarnings& warnings);

// Reads line into qso as lenient reading reads it when that gives no
// warning and the line is one that the QSO line reader reads the same: its
// eleven fields lie in its first characters, none has blanks around it or
// is too long for the record, the mode is one digit and the serial numbers
// are digits. False for any other line, with qso's fields in no certain
// state: the line must then be read otherwise.
bool ReadCleanQsoLine(const TLenientLine& line, int lineNumber, const TCenturyRule& century,
                      TQsoEntry& qso);

// ReadQsoLineLeniently for a line from the lenient line reader: a clean
// line is read without looking at it twice.
inline void ReadQsoLineLeniently(const TLenientLine& line, int lineNumber,
                                 const TCenturyRule& century, TQsoEntry& qso,
                                 TLenientWarnings& warnings) {
  if (!ReadCleanQsoLine(line, lineNumber, century, qso))
    ReadQsoLineLeniently(line.Text, lineNumber, century, qso, warnings);
}

}  // namespace kestrane
