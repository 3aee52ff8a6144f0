/*
 * Reads the tail of an EDI file in one forward pass: the remarks heading, the count line, as many
 * QSO lines as it announces, and the closing line. The QSOs are stored from index 1. A missing or
 * misplaced line before the closing one stops the run through EdiError, while a number that does
 * not parse throws TConvertError.
 */
#include "EdiQsoReader.h"

#include "EdiFields.h"

namespace kestrane {

namespace {

constexpr std::string_view kRemarksLine = "[Remarks]";
constexpr std::string_view kCountPrefix = "[QSORecords;";
constexpr std::string_view kCountExpected = "[QSORecords;N]";
constexpr std::string_view kCountTooLarge = "[QSORecords;N] with N at most 9999";
constexpr std::string_view kQsoExpected = "a QSO line";
constexpr std::string_view kUnknownSoftware =
    "Unknown logging software! Converted to ADIF by Kestrane v1.0 by Ulvmark";
constexpr std::string_view kCommentPrefix = "To EDI: ";
constexpr std::string_view kCommentSuffix =
    ". Converted to ADIF by Kestrane v1.0 by Ulvmark.";

// Fields are known by position alone, so the order of these calls is the layout of the line. A
// line that ends early leaves the remaining fields empty, and an empty mode counts as code 0.
void ReadQsoLine(TLineView line, const TCentury& century, TQsoEntry& qso) {
  TLineView field;
  NextField(line, field);
  // Century "20" and field "240315" give "20240315".
  qso.QsoDate.Assign(century);
  qso.QsoDate.Append(field);
  NextField(line, field);
  qso.QsoTime.Assign(field);
  NextField(line, field);
  qso.Call.Assign(field);
  NextField(line, field);
  qso.Mode.Assign(ModeName(field));
  NextField(line, field);
  qso.SentRst.Assign(field);
  NextField(line, field);
  qso.SentNr.Assign(NormalizeNumber(field));
  NextField(line, field);
  qso.RcvdRst.Assign(field);
  NextField(line, field);
  qso.RcvdNr.Assign(NormalizeNumber(field));
  NextField(line, field);
  qso.RcvdExchange.Assign(field);
  NextField(line, field);
  qso.Locator.Assign(field);
  NextField(line, field);
  qso.Points.Assign(field);
}

// Passes over the remark lines to the count line and returns its count.
std::int32_t ReadCountLine(TEdiInput& input) {
  do {
    // ReadLine counts the failed read too, so at the end of the input the error names the line
    // after the last.
    if (!input.ReadLine()) input.EdiError(input.LineNumber(), kCountExpected);
  } while (!input.Line().starts_with(kCountPrefix));

  const std::string_view line = input.Line();
  std::string_view countText;
  // The last character is dropped whatever it is: "[QSORecords;12]" gives "12". With nothing in
  // between, the text stays empty and ParseInteger throws.
  if (line.size() > kCountPrefix.size() + 1)
    countText = line.substr(kCountPrefix.size(),
                            line.size() - kCountPrefix.size() - 1);
  const std::int32_t count = ParseInteger(countText.substr(0, 75));
  // Checked before any QSO is stored, so the loop over the QSOs never indexes past kMaxQsos.
  if (count > kMaxQsos) input.EdiError(input.LineNumber(), kCountTooLarge);
  return count;
}

// The comment of the ADIF block, taken from the first non-blank line after
// the QSOs: the part between its first five characters and its last one.
void ReadClosingLine(TEdiInput& input, TContestLog& log) {
  if (!input.Reader().SkipBlanks()) {
    log.Comment.Assign(kUnknownSoftware);
    return;
  }
  input.ReadLine();
  const std::string_view line = input.Line();
  log.Comment.Assign(kCommentPrefix);
  // "[END;Tool 1.0]" has 14 characters, so 8 are taken from offset 5: "Tool 1.0". A line of six or
  // fewer adds nothing.
  if (line.size() > 6) log.Comment.Append(line.substr(5, line.size() - 6));
  log.Comment.Append(kCommentSuffix);
}

}  // namespace

void ReadQsoSection(TEdiInput& input, TContestLog& log, const TCentury& century) {
  input.ReadLine();
  if (input.Line() != kRemarksLine) input.EdiError(input.LineNumber(), kRemarksLine);

  log.QsoCount = ReadCountLine(input);
  for (int number = 1; number <= log.QsoCount; ++number) {
    if (!input.ReadLine()) input.EdiError(input.LineNumber(), kQsoExpected);
    TQsoEntry& qso = log.Qsos[number];
    ReadQsoLine(input.PaddedLine(), century, qso);
    qso.LineNumber = input.LineNumber();
  }

  ReadClosingLine(input, log);
  input.Close();
}

}  // namespace kestrane
