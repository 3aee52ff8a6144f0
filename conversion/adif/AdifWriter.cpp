// SPDX-License-Identifier: MIT
#include "AdifWriter.h"

#include "AdifFreeText.h"
#include "AdifShortField.h"

namespace kestrane {

void TAdifWriter::WriteBlock(const TContestLog& log) {
  // The comment line is the one line of a block without lengths.
  std::array<char, decltype(TContestLog::Comment)::kCapacity> comment;
  const char* end = PutFreeText(comment.data(), log.Comment.View());
  out_.WriteLine({comment.data(), static_cast<std::size_t>(end - comment.data())});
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
  // A line's end goes with the opening that follows it, one store fewer.
  out = AddField(out, "<Call:", qso.Call);
  out = PutShortTextField(out, "<QSO_Date:0>", qso.QsoDate);
  out = PutShortTextField(out, "<Time_On:0>", qso.QsoTime);
  out = AddBlockText(out, band);
  out = PutShortTextField(out, "<Mode:0>", qso.Mode);
  out = PutShortTextField(out, "\r\n<RST_SENT:0>", qso.SentRst);
  out = PutShortTextField(out, "<STX:0>", qso.SentNr);
  out = PutShortTextField(out, "<RST_RCVD:0>", qso.RcvdRst);
  out = PutShortTextField(out, "<SRX:0>", qso.RcvdNr);
  out = PutShortTextField(out, "\r\n<GRIDSQUARE:0>", qso.Locator);
  out = PutShortTextField(out, "<QRB:0>", qso.Points);
  out = AddBlockText(out, contest);
  return AddText(out, "\r\n<eor>\r\n");
}

}  // namespace kestrane
