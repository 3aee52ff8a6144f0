#include "AdifWriter.h"

namespace kestrane {

void TAdifWriter::WriteBlock(const TContestLog& log) {
  out_.WriteLine(log.Comment.View());
  out_.WriteLine("<adif_ver:4>1.00");
  out_.WriteLine("<eoh>");
  for (int number = 1; number <= log.QsoCount; ++number) {
    const TQsoEntry& qso = log.Qsos[number];
    // Lines are put together in memory and then written: here in the
    // output buffer itself, unless its rest is too small.
    if (char* space = out_.Space(kRecordCapacity)) {
      out_.Commit(PutRecord(space, log, qso));
    } else {
      const char* end = PutRecord(record_.data(), log, qso);
      out_.Write({record_.data(), static_cast<std::size_t>(end - record_.data())});
    }
  }
}

char* TAdifWriter::PutRecord(char* out, const TContestLog& log, const TQsoEntry& qso) {
  out = AddField(out, "<Call:", qso.Call);
  out = AddField(out, "<QSO_Date:", qso.QsoDate);
  out = AddField(out, "<Time_On:", qso.QsoTime);
  out = AddField(out, "<Band:", log.Band);
  out = AddField(out, "<Mode:", qso.Mode);
  out = EndLine(out);
  out = AddField(out, "<RST_SENT:", qso.SentRst);
  out = AddField(out, "<STX:", qso.SentNr);
  out = AddField(out, "<RST_RCVD:", qso.RcvdRst);
  out = AddField(out, "<SRX:", qso.RcvdNr);
  out = EndLine(out);
  out = AddField(out, "<GRIDSQUARE:", qso.Locator);
  out = AddField(out, "<QRB:", qso.Points);
  out = AddField(out, "<CONTEST_ID:", log.ContestName);
  out = EndLine(out);
  out = AddText(out, "<eor>");
  out = EndLine(out);
  return out;
}

}  // namespace kestrane
