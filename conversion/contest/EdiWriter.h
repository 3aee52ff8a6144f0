// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "ContestEntry.h"
#include "TextWriter.h"

namespace kestrane {

// The last line of every EDI log that Kestrane writes.
inline constexpr std::string_view kEdiClosingLine = "[END;Kestrane 1.0]";

// The most QSO lines an EDI log holds: its readers, ours among them, stop
// there.
inline constexpr std::size_t kEdiQsoLimit = 9999;

// Writes entry as an EDI log: "[REG1TEST;1]", the 36 header lines in
// their order, "[Remarks]" and the remarks, "[QSORecords;N]", one line per
// QSO of fifteen fields
//   YYMMDD;HHMM;CALL;MODE;RST-S;NR-S;RST-R;NR-R;EXCH;WWL;POINTS;NEWEXCH;NEWWWL;NEWDXCC;DUPE
// with nothing after the last, and kEdiClosingLine. Every line ends in
// CR LF.
//
// The file holds printable ASCII alone and keeps its layout whatever the
// entry's texts hold: any other byte is written as '?', and so is a ';'
// within a field of a QSO line, which would shift the fields after it. A
// remark that begins with '[', which would end the remarks, is written
// after a blank. The entry's texts are meant to be printable ASCII already
// (a contest entry made from ADIF makes them so and warns of it); this is
// what keeps the file whole where they are not.
//
// An entry of more than kEdiQsoLimit QSOs is refused with TAdifToEdiError
// before anything is written.
void WriteEdiFile(TTextWriter& out, const TContestEntry& entry);

// The same into the file at path, created or replaced.
void WriteEdiFile(const std::string& path, const TContestEntry& entry);

}  // namespace kestrane
