#include "AdifWriter.h"

#include <algorithm>

namespace kestrane {

void TAdifWriter::WriteBlock(const TContestLog& log) {
  out_.WriteLine(log.Comment.View());
  out_.WriteLine("<adif_ver:4>1.00");
  out_.WriteLine("<eoh>");
  for (int number = 1; number <= log.QsoCount; ++number) {
    const TQsoEntry& qso = log.Qsos[number];
    AddField("<Call:", qso.Call.View());
    AddField("<QSO_Date:", qso.QsoDate.View());
    AddField("<Time_On:", qso.QsoTime.View());
    AddField("<Band:", log.Band.View());
    AddField("<Mode:", qso.Mode.View());
    EndLine();
    AddField("<RST_SENT:", qso.SentRst.View());
    AddField("<STX:", qso.SentNr.View());
    AddField("<RST_RCVD:", qso.RcvdRst.View());
    AddField("<SRX:", qso.RcvdNr.View());
    EndLine();
    AddField("<GRIDSQUARE:", qso.Locator.View());
    AddField("<QRB:", qso.Points.View());
    AddField("<CONTEST_ID:", log.ContestName.View());
    EndLine();
    out_.WriteLine("<eor>");
  }
}

void TAdifWriter::AddField(std::string_view opening, std::string_view value) {
  char* out = line_.data() + lineLength_;
  out = std::copy(opening.begin(), opening.end(), out);
  // Values are at most 75 characters long: one or two digits, which
  // std::to_chars would reach through a call per field.
  const std::size_t length = value.size();
  if (length >= 10) *out++ = static_cast<char>('0' + length / 10);
  *out++ = static_cast<char>('0' + length % 10);
  *out++ = '>';
  out = std::copy(value.begin(), value.end(), out);
  lineLength_ = static_cast<std::size_t>(out - line_.data());
}

void TAdifWriter::EndLine() {
  out_.WriteLine({line_.data(), lineLength_});
  lineLength_ = 0;
}

}  // namespace kestrane
