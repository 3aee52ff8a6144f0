// SPDX-License-Identifier: MIT
#include "EdiWriter.h"

#include <algorithm>

#include "AdifToEdiError.h"
#include "EdiLayout.h"

namespace kestrane {

namespace {

// Appends text with every byte that is not printable ASCII, and with
// separator where one is given, as '?'.
void AppendSafe(std::string& line, std::string_view text, char separator = '\0') {
  // Nearly every text is printable ASCII already.
  if (std::all_of(text.begin(), text.end(),
                  [separator](char c) { return c >= ' ' && c <= '~' && c != separator; })) {
    line.append(text);
    return;
  }
  for (const char c : text) {
    const bool printable = c >= ' ' && c <= '~';
    line.push_back(printable && (separator == '\0' || c != separator) ? c : '?');
  }
}

void AppendField(std::string& line, std::string_view text) {
  AppendSafe(line, text, ';');
  line.push_back(';');
}

void AppendQsoLine(std::string& line, const TEntryQso& qso) {
  line.clear();
  AppendField(line, qso.Date);
  AppendField(line, qso.Time);
  AppendField(line, qso.Call);
  // The field is one character wide, so a Mode outside 0 to 9 is written as '0' rather than as a
  // longer or negative number.
  line.push_back(qso.Mode >= 0 && qso.Mode <= 9 ? static_cast<char>('0' + qso.Mode) : '0');
  line.push_back(';');
  AppendField(line, qso.SentRst);
  AppendField(line, qso.SentNr);
  AppendField(line, qso.RcvdRst);
  AppendField(line, qso.RcvdNr);
  AppendField(line, qso.Exchange);
  AppendField(line, qso.Locator);
  line += std::to_string(qso.Points);
  // NEWEXCH and NEWDXCC are left to the contest's robot.
  line += ";;";
  // The two pairs of ';' around this place it: the first closes POINTS and an empty NEWEXCH, the
  // next closes NEWWWL and an empty NEWDXCC. A QSO of 12 points in a new square thus ends in
  // "12;;N;;".
  if (qso.NewSquare) line.push_back('N');
  line += ";;";
  if (qso.Dupe) line.push_back('D');
}

void RefuseOverLimit(const TContestEntry& entry) {
  if (entry.Qsos.size() > kEdiQsoLimit)
    StopAdifToEdi({}, 0, "edi-qso-limit",
                  std::to_string(entry.Qsos.size()) + " QSOs on " + entry.Band +
                      ": an EDI log holds at most " + std::to_string(kEdiQsoLimit));
}

}  // namespace

void WriteEdiFile(TTextWriter& out, const TContestEntry& entry) {
  // This has to come before the first line goes out, since a caller may pass in a writer of its
  // own that the overload with a path never checked.
  RefuseOverLimit(entry);
  std::string line;
  out.WriteLine(kFirstLine);
  for (std::size_t k = 0; k < kEdiHeaderKeys.size(); ++k) {
    line.assign(kEdiHeaderKeys[k]);
    // kEdiHeaderKeys and entry.Header share one index, so a value belongs to the key at the same
    // position; an empty value still gets its line.
    AppendSafe(line, entry.Header[k]);
    out.WriteLine(line);
  }
  out.WriteLine(kRemarksLine);
  for (const std::string& remark : entry.Remarks) {
    line.clear();
    if (remark.starts_with('[')) line.push_back(' ');
    AppendSafe(line, remark);
    out.WriteLine(line);
  }
  line.assign(kCountPrefix);
  // The count comes from the same vector that the loop below writes, dupes included, so it matches
  // the number of QSO lines.
  line += std::to_string(entry.Qsos.size());
  line.push_back(']');
  out.WriteLine(line);
  for (const TEntryQso& qso : entry.Qsos) {
    AppendQsoLine(line, qso);
    out.WriteLine(line);
  }
  out.WriteLine(kEdiClosingLine);
}

void WriteEdiFile(const std::string& path, const TContestEntry& entry) {
  // Checked here as well, before the writer for path exists, so that an entry over the limit is
  // refused while a file already at path is still untouched.
  RefuseOverLimit(entry);
  TTextWriter out(path);
  WriteEdiFile(out, entry);
  out.Close();
}

}  // namespace kestrane
