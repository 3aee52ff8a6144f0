/*
 * Formats the band and contest fields once per log, as they are the same for each of its QSOs,
 * then has PutRecord lay out one whole record at a time. The record goes straight into the output
 * buffer when that has room, and otherwise through record_ and a copy. PutRecord checks no bounds
 * itself, so its caller must hand it enough space.
 */
#include "AdifWriter.h"

namespace kestrane {

void TAdifWriter::WriteBlock(const TContestLog& log) {
  out_.WriteLine(log.Comment.View());
  out_.WriteLine("<adif_ver:4>1.00");
  out_.WriteLine("<eoh>");
  const TBandField band = BlockField("<Band:", log.Band);
  const TContestField contest = BlockField("<CONTEST_ID:", log.ContestName);
  for (int number = 1; number <= log.QsoCount; ++number) {
    const TQsoEntry& qso = log.Qsos[number];
    // Lines are put together in memory and then written: here in the
    // output buffer itself, unless its rest is too small.
    if (char* space = out_.Space(kRecordCapacity)) {
      out_.Commit(PutRecord(space, qso, band, contest));
    } else {
      const char* end = PutRecord(record_.data(), qso, band, contest);
      out_.Write({record_.data(), static_cast<std::size_t>(end - record_.data())});
    }
  }
}

char* TAdifWriter::PutRecord(char* out, const TQsoEntry& qso, const TBandField& band,
                             const TContestField& contest) {
  // Each call returns the position after what it wrote; unless that is stored back in out, the
  // next field overwrites this one.
  out = AddField(out, "<Call:", qso.Call);
  out = AddField(out, "<QSO_Date:", qso.QsoDate);
  out = AddField(out, "<Time_On:", qso.QsoTime);
  out = AddBlockText(out, band);
  out = AddField(out, "<Mode:", qso.Mode);
  out = EndLine(out);
  out = AddField(out, "<RST_SENT:", qso.SentRst);
  out = AddField(out, "<STX:", qso.SentNr);
  out = AddField(out, "<RST_RCVD:", qso.RcvdRst);
  out = AddField(out, "<SRX:", qso.RcvdNr);
  out = EndLine(out);
  out = AddField(out, "<GRIDSQUARE:", qso.Locator);
  out = AddField(out, "<QRB:", qso.Points);
  out = AddBlockText(out, contest);
  out = EndLine(out);
  out = AddText(out, "<eor>");
  out = EndLine(out);
  return out;
}

}  // namespace kestrane
