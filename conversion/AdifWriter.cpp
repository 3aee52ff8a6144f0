#include "AdifWriter.h"

#include <array>
#include <charconv>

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
  std::array<char, 8> length{};
  const auto end = std::to_chars(length.data(), length.data() + length.size(),
                                 value.size()).ptr;
  line_.append(opening);
  line_.append(length.data(), end);
  line_.push_back('>');
  line_.append(value);
}

void TAdifWriter::EndLine() {
  out_.WriteLine(line_);
  line_.clear();
}

}  // namespace kestrane
