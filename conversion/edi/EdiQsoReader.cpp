// SPDX-License-Identifier: MIT
#include "EdiQsoReader.h"

#include "EdiFields.h"
#include "EdiLayout.h"
#include "LongQsoLine.h"

namespace kestrane {

namespace {

// The century, then as much of the EDI date as fits.
void AssignQsoDate(TFixedText<8>& date, const TCentury& century, const TLineView& field) {
  if (AssignDateAfterCentury(date, century, field.data(), field.size())) return;
  date.Assign(century);
  date.Append(field);
}

// Out of line: inlined into the loop of the QSO lines, which has only one
// caller, it took some ten instructions more a line.
[[gnu::noinline]] void ReadQsoFields(const TLineView& padded, const TCentury& century,
                                     TQsoEntry& qso) {
  TLineView line = padded;
  TLineView field;
  NextField(line, field);
  AssignQsoDate(qso.QsoDate, century, field);
  NextField(line, field);
  qso.QsoTime.Assign(field);
  NextField(line, field);
  qso.Call.Assign(field);
  NextField(line, field);
  AssignModeName(qso.Mode, field);
  NextField(line, field);
  qso.SentRst.Assign(field);
  NextField(line, field);
  AssignNormalizedNumber(qso.SentNr, field);
  NextField(line, field);
  qso.RcvdRst.Assign(field);
  NextField(line, field);
  AssignNormalizedNumber(qso.RcvdNr, field);
  NextField(line, field);
  qso.RcvdExchange.Assign(field);
  NextField(line, field);
  qso.Locator.Assign(field);
  NextField(line, field);
  qso.Points.Assign(field);
}

// A QSO line that the reader cut: its fields gathered from its pieces.
[[gnu::noinline]] void ReadLongQsoLine(TEdiInput& input, const TCentury& century,
                                       TQsoEntry& qso) {
  TLongQsoLine line;
  bool more = line.Add(input.Line());
  for (TLineView piece; more && input.Reader().ReadRest(piece);) more = line.Add(piece);
  ReadQsoFields(line.Condensed(), century, qso);
}

// The comment of the ADIF block, taken from the first non-blank line after
// the QSOs: the part between its first five characters and its last one.
void ReadClosingLine(TEdiInput& input, TContestLog& log) {
  if (!input.Reader().SkipBlanks()) {
    log.Comment.Assign(kUnknownSoftware);
    return;
  }
  input.ReadLine();
  AssignClosingComment(log.Comment, input.Line());
}

// Passes over the remark lines to the count line and returns its count.
std::int32_t ReadCountLine(TEdiInput& input) {
  do {
    if (!input.ReadLine()) input.EdiError(input.LineNumber(), kCountExpected);
  } while (!input.Line().starts_with(kCountPrefix));

  std::int32_t count = 0;
  try {
    count = ParseInteger(CountText(input.Line()));
  } catch (const TConvertError& error) {
    input.StopAtNumber(error);
  }
  if (count > kMaxQsos) input.EdiError(input.LineNumber(), kCountTooLarge);
  return count;
}

// Reads the next line as a QSO line into qso, converting its numbers; the
// end of the input breaks the layout.
void ReadQsoLine(TEdiInput& input, const TCentury& century, TQsoEntry& qso) {
  const TTextReader::TLineRead read = input.Read();
  if (read == TTextReader::TLineRead::kWhole)
    ReadQsoFields(input.PaddedLine(), century, qso);
  else if (read == TTextReader::TLineRead::kCut)
    ReadLongQsoLine(input, century, qso);
  else
    input.EdiError(input.LineNumber(), kQsoExpected);
  qso.LineNumber = input.LineNumber();
}

// QSO lines 1 to log.QsoCount. A bad number stops the reading at its line,
// or, reading on, is reported there.
void ReadQsoLines(TEdiInput& input, TContestLog& log, const TCentury& century,
                  TBadNumbers badNumbers) {
  for (int number = 1; number <= log.QsoCount; ++number) {
    try {
      ReadQsoLine(input, century, log.Qsos[number]);
    } catch (const TConvertError& error) {
      if (badNumbers == TBadNumbers::kStop) input.StopAtNumber(error);
      input.ReportNumber(error);
    }
  }
}

}  // namespace

void ReadQsoSection(TEdiInput& input, TContestLog& log, const TCentury& century,
                    TBadNumbers badNumbers) {
  input.ReadLine();
  if (input.Line() != kRemarksLine) input.EdiError(input.LineNumber(), kRemarksLine);

  log.QsoCount = ReadCountLine(input);
  ReadQsoLines(input, log, century, badNumbers);

  ReadClosingLine(input, log);
  input.Close();
}

}  // namespace kestrane
