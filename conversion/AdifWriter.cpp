#include "AdifWriter.h"

namespace kestrane {

void TAdifWriter::WriteBlock(const TContestLog& log) {
  out_.WriteLine(log.Comment.View());
  out_.WriteLine("<adif_ver:4>1.00");
  out_.WriteLine("<eoh>");
  TLineEnds lineEnds;
  for (int number = 1; number <= log.QsoCount; ++number) {
    const TQsoEntry& qso = log.Qsos[number];
    // The record goes into the output buffer as it is put together; near
    // the end of the buffer it is handed over line by line, so that the
    // buffer is written out between two lines as with any other line.
    if (char* space = out_.Space(kRecordCapacity)) {
      out_.Commit(PutRecord(space, log, qso, lineEnds));
      continue;
    }
    PutRecord(record_.data(), log, qso, lineEnds);
    const char* line = record_.data();
    for (const char* end : lineEnds) {
      out_.WriteLine({line, static_cast<std::size_t>(end - line) - 2});
      line = end;
    }
  }
}

char* TAdifWriter::PutRecord(char* out, const TContestLog& log, const TQsoEntry& qso,
                             TLineEnds& lineEnds) {
  out = AddField(out, "<Call:", qso.Call);
  out = AddField(out, "<QSO_Date:", qso.QsoDate);
  out = AddField(out, "<Time_On:", qso.QsoTime);
  out = AddField(out, "<Band:", log.Band);
  out = AddField(out, "<Mode:", qso.Mode);
  lineEnds[0] = out = EndLine(out);
  out = AddField(out, "<RST_SENT:", qso.SentRst);
  out = AddField(out, "<STX:", qso.SentNr);
  out = AddField(out, "<RST_RCVD:", qso.RcvdRst);
  out = AddField(out, "<SRX:", qso.RcvdNr);
  lineEnds[1] = out = EndLine(out);
  out = AddField(out, "<GRIDSQUARE:", qso.Locator);
  out = AddField(out, "<QRB:", qso.Points);
  out = AddField(out, "<CONTEST_ID:", log.ContestName);
  lineEnds[2] = out = EndLine(out);
  out = AddText(out, "<eor>");
  lineEnds[3] = out = EndLine(out);
  return out;
}

}  // namespace kestrane
