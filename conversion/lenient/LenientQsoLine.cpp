// SPDX-License-Identifier: MIT
#include "LenientQsoLine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "EdiFields.h"
#include "LenientCleanQsoLine.h"
#include "LenientFields.h"
#include "QuotedText.h"

namespace kestrane {

namespace {

constexpr int kFields = 11;
constexpr int kModeCodes = 10;
constexpr int kCw = 2, kSsbTxCwRx = 3, kCwTxSsbRx = 4, kRtty = 7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool AllDigits(std::string_view text) {
  for (const char c : text)
    if (!IsDigit(c)) return false;
  return !text.empty();
}

// Nearly every serial number: digits alone, few enough that they cannot
// overflow, or none. NormalizeNumber takes these without parsing.
bool IsPlainNumber(std::string_view text) {
  return text.size() <= 9 && std::all_of(text.begin(), text.end(), IsDigit);
}

// A locator as logs write it: two letters, two digits and two letters or
// none ("KN33GY", "KN33"). Letters past R or X, slips of the pen, still
// count: the locator is taken as written.
bool IsLocator(std::string_view text) {
  if (text.size() != 4 && text.size() != 6) return false;
  if (!IsLetter(text[0]) || !IsLetter(text[1]) || !IsDigit(text[2]) || !IsDigit(text[3]))
    return false;
  return text.size() == 4 || (IsLetter(text[4]) && IsLetter(text[5]));
}

struct TMode {
  std::string_view Name;
  std::int32_t Code;  // -1 when not understood
};

// The mode of field 4: a code as the QSO line reader takes it, else the code
// without blanks around it, else a mode name in any case.
TMode ReadMode(std::string_view value, TLenientFields& fields) {
  if (value.size() == 1 && IsDigit(value[0])) return {ModeName(value), value[0] - '0'};
  std::int32_t code = 0;
  if (value.empty() || TryParseInteger(value, code)) return {ModeName(value), code};
  const std::string_view text = fields.Text(value, "mode code");
  if (text.empty() || TryParseInteger(text, code)) return {ModeName(text), code};
  for (int number = 0; number < kModeCodes; ++number) {
    const char digit = static_cast<char>('0' + number);
    const std::string_view name = ModeName({&digit, 1});
    if (EqualIgnoringCase(name, text)) {
      fields.Warn(TLenientWarning::kMode, [&] {
        return "mode code " + Quoted(value) + " read as " + std::string(name);
      });
      return {name, number};
    }
  }
  fields.Warn(TLenientWarning::kModeUnreadable, [&] {
    return "mode code " + Quoted(value) + " not understood; mode left empty";
  });
  return {{}, -1};
}

// The fields and warnings of one side of a QSO: what was sent, or what was
// received.
struct TSide {
  std::string_view Report, Serial;  // names in warnings
  TLenientWarning CutReport, CutSerial;
};
constexpr TSide kSent{"sent report", "sent serial number", TLenientWarning::kCutSentReport,
                      TLenientWarning::kCutSentSerial};
constexpr TSide kReceived{"received report", "received serial number",
                          TLenientWarning::kCutReceivedReport,
                          TLenientWarning::kCutReceivedSerial};

// The number of digits of the report on each side: a CW or RTTY report has
// three, the others two. In mode 3 the sent report rates CW, the received
// one SSB; in mode 4 the other way round.
int SentReportLength(std::int32_t mode) {
  return mode == kCw || mode == kRtty || mode == kSsbTxCwRx ? 3 : 2;
}
int ReceivedReportLength(std::int32_t mode) {
  return mode == kCw || mode == kRtty || mode == kCwTxSsbRx ? 3 : 2;
}

// Every integer text ends in a digit, decimal or hexadecimal: text that
// ends otherwise ("010/") needs no parsing to be refused.
bool MayBeInteger(std::string_view text) {
  if (text.empty()) return false;
  const char last = text.back();
  return IsDigit(last) || (last >= 'a' && last <= 'f') || (last >= 'A' && last <= 'F');
}

// A serial number that is no integer text: digits with characters after them
// ("010/" gives 10), or digits, blanks and a locator ("020 KN33GY") when the
// locator field is empty. Anything else leaves the number empty.
void ReadOddSerial(TLineView value, const TSide& side, TFixedText<11>& number,
                   TLineView* locator, TLenientFields& fields) {
  const std::string_view text = value;
  std::size_t digits = 0;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  if (digits == 0 || digits > 9) {
    fields.Warn(TLenientWarning::kSerialUnreadable, [&] {
      return std::string(side.Serial) + " " + Quoted(text) + " not understood; left empty";
    });
    return;
  }
  number = NormalizeNumber(TLineView(value.data(), value.data() + digits));
  const std::string_view rest = text.substr(digits);
  const std::string_view fused = TrimPadding(rest);
  if (locator != nullptr && locator->empty() && fused.size() < rest.size() &&
      IsLocator(fused)) {
    *locator = TLineView(fused.data(), fused.data() + fused.size());
    fields.Warn(TLenientWarning::kSerialLocator, [&] {
      return std::string(side.Serial) + " and locator " + Quoted(text) + " read as " +
             std::string(number.View()) + " and " + std::string(fused);
    });
    return;
  }
  fields.Warn(TLenientWarning::kSerial, [&] {
    return std::string(side.Serial) + " " + Quoted(text) + " read as " +
           std::string(number.View());
  });
}

// Reads a report and its serial number. locator is the received locator,
// which a serial number may hold when the locator field is empty; null for
// the sent side.
void ReadReportAndSerial(TLineView reportValue, TLineView serialValue, const TSide& side,
                         int reportLength, TFixedText<3>& report, TFixedText<4>& serial,
                         TLineView* locator, TLenientFields& fields) {
  TLineView reportText = fields.Text(reportValue, side.Report);
  TFixedText<11> number;
  std::int32_t parsed = 0;
  TLineView serialText = serialValue;
  if (IsPlainNumber(serialValue)) {
    number = NormalizeNumber(serialValue);
  } else if (MayBeInteger(serialValue) && TryParseInteger(serialValue, parsed)) {
    number = NormalizeNumber(std::string_view(serialValue));
  } else {
    serialText = fields.Text(serialValue, side.Serial);
    // Without blanks to drop, the text is no integer again.
    if (serialText.size() != serialValue.size() && MayBeInteger(serialText) &&
        TryParseInteger(serialText, parsed))
      number = NormalizeNumber(std::string_view(serialText));
    else if (!serialText.empty())
      ReadOddSerial(serialText, side, number, locator, fields);
  }
  // A report with the serial number written right after it, "59001" for 59
  // and 1, while the serial field is empty. Serial numbers written so have
  // leading zeros, so three digits at least follow the report.
  const auto length = static_cast<std::size_t>(reportLength);
  if (serialText.empty() && reportText.size() >= length + 3 &&
      reportText.size() <= length + 4 && AllDigits(reportText)) {
    const std::string_view fused = reportText;
    reportText = TLineView(fused.data(), fused.data() + length);
    number = NormalizeNumber(fused.substr(length));
    fields.Warn(TLenientWarning::kReportSerial, [&] {
      return std::string(side.Report) + " and serial number " + Quoted(fused) + " read as " +
             std::string(std::string_view(reportText)) + " and " + std::string(number.View());
    });
  }
  fields.Store(report, reportText, side.CutReport, side.Report);
  fields.Store(serial, number.View(), side.CutSerial, side.Serial);
}

}  // namespace

// Years 80 to 99 are 19YY, the others 20YY: right for every log from 1980
// to 2079.
std::string_view TCenturyRule::OfYear(std::string_view date) {
  if (date.size() >= 2 && IsDigit(date[0]) && IsDigit(date[1]) && date[0] >= '8')
    return "19";
  return "20";
}

void TCenturyRule::AssignDate(TFixedText<8>& target, std::string_view date) const {
  target.Assign(For(date));
  target.Append(date);
}

void ReadQsoLineLeniently(const TLenientLine& line, int lineNumber,
                          const TCenturyRule& century, TQsoEntry& qso,
                          TLenientWarnings& warnings) {
  // The fields are taken apart as the QSO line reader takes them: where the
  // masks cover the whole line, at the ';' they mark.
  const char* const begin = line.Text.data();
  const char* const end = begin + line.Text.size();
  TLineView rest = line.Text.size() <= TLenientLine::kHead
                       ? TLineView(begin, end, begin, line.Separators)
                       : TLineView(begin, end);
  const auto next = [&] {
    TLineView value;
    NextField(rest, value);
    return value;
  };
  // Built in one go, in order, so that no field is cleared first.
  const std::array<TLineView, kFields> field{next(), next(), next(), next(), next(), next(),
                                             next(), next(), next(), next(), next()};
  TLenientFields fields(lineNumber, warnings);

  const TLineView date = fields.Text(field[0], "date");
  const std::string_view prefix = century.For(date);
  if (date.size() <= 6)
    AssignCleanDate(qso.QsoDate, century, date.data(), static_cast<unsigned>(date.size()));
  else
    century.AssignDate(qso.QsoDate, date);
  if (prefix.size() + date.size() > qso.QsoDate.kCapacity)
    fields.Cut(TLenientWarning::kCutDate, "date with its century",
               std::string(prefix) + std::string(date), qso.QsoDate.kCapacity);
  fields.Store(qso.QsoTime, fields.Text(field[1], "time"), TLenientWarning::kCutTime, "time");
  fields.Store(qso.Call, fields.Text(field[2], "call"), TLenientWarning::kCutCall, "call");
  const TMode mode = ReadMode(field[3], fields);
  qso.Mode.Assign(mode.Name);

  TLineView locator = fields.Text(field[9], "locator");
  ReadReportAndSerial(field[4], field[5], kSent, SentReportLength(mode.Code), qso.SentRst,
                      qso.SentNr, nullptr, fields);
  ReadReportAndSerial(field[6], field[7], kReceived, ReceivedReportLength(mode.Code),
                      qso.RcvdRst, qso.RcvdNr, &locator, fields);
  fields.Store(qso.RcvdExchange, fields.Text(field[8], "exchange"),
               TLenientWarning::kCutExchange, "exchange");
  fields.Store(qso.Locator, locator, TLenientWarning::kCutLocator, "locator");
  fields.Store(qso.Points, fields.Text(field[10], "points"), TLenientWarning::kCutPoints,
               "points");
  qso.LineNumber = lineNumber;
}

}  // namespace kestrane
