#include "LenientQsoLine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "EdiFields.h"
#include "LenientFields.h"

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

// Years 80 to 99 are 19YY, the others 20YY: right for every log from 1980
// to 2079.
std::string_view CenturyOfYear(std::string_view date) {
  if (date.size() >= 2 && IsDigit(date[0]) && IsDigit(date[1]) && date[0] >= '8')
    return "19";
  return "20";
}

// The mode names as the record stores them, copied whole.
const std::array<TFixedText<6>, kModeCodes> kModeTexts = [] {
  std::array<TFixedText<6>, kModeCodes> texts;
  for (int code = 0; code < kModeCodes; ++code) texts[code].Assign(kModeNames[code]);
  return texts;
}();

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
        return "mode code '" + std::string(value) + "' read as " + std::string(name);
      });
      return {name, number};
    }
  }
  fields.Warn(TLenientWarning::kModeUnreadable, [&] {
    return "mode code '" + std::string(value) + "' not understood; mode left empty";
  });
  return {{}, -1};
}

// The fields and warnings of one side of a QSO: what was sent, or what was
// received.
struct TSide {
  std::string_view Report, Serial;  // names in warnings
  TLenientWarning CutReport, CutSerial;
  int ReportLength;                 // digits of a report in this mode
};

// The number of digits of the report on each side: a CW or RTTY report has
// three, the others two. In mode 3 the sent report rates CW, the received
// one SSB; in mode 4 the other way round.
int SentReportLength(std::int32_t mode) {
  return mode == kCw || mode == kRtty || mode == kSsbTxCwRx ? 3 : 2;
}
int ReceivedReportLength(std::int32_t mode) {
  return mode == kCw || mode == kRtty || mode == kCwTxSsbRx ? 3 : 2;
}

// A serial number that is no integer text: digits with characters after them
// ("010/" gives 10), or digits, blanks and a locator ("020 KN33GY") when the
// locator field is empty. Anything else leaves the number empty.
void ReadOddSerial(std::string_view text, const TSide& side, TFixedText<11>& number,
                   std::string_view* locator, TLenientFields& fields) {
  std::size_t digits = 0;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  if (digits == 0 || digits > 9) {
    fields.Warn(TLenientWarning::kSerialUnreadable, [&] {
      return std::string(side.Serial) + " '" + std::string(text) + "' not understood; left empty";
    });
    return;
  }
  number = NormalizeNumber(text.substr(0, digits));
  const std::string_view rest = text.substr(digits);
  const std::string_view fused = TrimPadding(rest);
  if (locator != nullptr && locator->empty() && fused.size() < rest.size() &&
      IsLocator(fused)) {
    *locator = fused;
    fields.Warn(TLenientWarning::kSerialLocator, [&] {
      return std::string(side.Serial) + " and locator '" + std::string(text) + "' read as " +
             std::string(number.View()) + " and " + std::string(fused);
    });
    return;
  }
  fields.Warn(TLenientWarning::kSerial, [&] {
    return std::string(side.Serial) + " '" + std::string(text) + "' read as " +
           std::string(number.View());
  });
}

// Reads a report and its serial number. locator is the received locator,
// which a serial number may hold when the locator field is empty; null for
// the sent side.
void ReadReportAndSerial(std::string_view reportValue, std::string_view serialValue,
                         const TSide& side, TFixedText<3>& report, TFixedText<4>& serial,
                         std::string_view* locator, TLenientFields& fields) {
  std::string_view reportText = fields.Text(reportValue, side.Report);
  TFixedText<11> number;
  std::int32_t parsed = 0;
  std::string_view serialText = serialValue;
  if (IsPlainNumber(serialValue) || TryParseInteger(serialValue, parsed)) {
    number = NormalizeNumber(serialValue);
  } else {
    serialText = fields.Text(serialValue, side.Serial);
    if (TryParseInteger(serialText, parsed))
      number = NormalizeNumber(serialText);
    else if (!serialText.empty())
      ReadOddSerial(serialText, side, number, locator, fields);
  }
  // A report with the serial number written right after it, "59001" for 59
  // and 1, while the serial field is empty. Serial numbers written so have
  // leading zeros, so three digits at least follow the report.
  const auto length = static_cast<std::size_t>(side.ReportLength);
  if (serialText.empty() && reportText.size() >= length + 3 &&
      reportText.size() <= length + 4 && AllDigits(reportText)) {
    const std::string_view fused = reportText;
    reportText = fused.substr(0, length);
    number = NormalizeNumber(fused.substr(length));
    fields.Warn(TLenientWarning::kReportSerial, [&] {
      return std::string(side.Report) + " and serial number '" + std::string(fused) +
             "' read as " + std::string(reportText) + " and " + std::string(number.View());
    });
  }
  fields.Store(report, reportText, side.CutReport, side.Report);
  fields.Store(serial, number.View(), side.CutSerial, side.Serial);
}

// The leading zeros of a serial number of one to eight plain digits that
// keeps at most four once they go, as the record holds it ("007" loses two,
// "0" none); -1 for any other value. value is followed by padding.
inline int ShortSerialZeros(const char* value, unsigned size) {
  if (size - 1 >= 8) return -1;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    std::uint64_t word;
    std::memcpy(&word, value, sizeof word);
    // A byte is a digit when its high half is 3 and adding 6 keeps it so; a
    // carry out of a byte above '9' only fails the byte after it. The
    // padding after the value does not count.
    const std::uint64_t highHalves = kOnes * 0xF0;
    const std::uint64_t notDigits = ((word & highHalves) ^ kOnes * 0x30) |
                                    (((word + kOnes * 0x06) & highHalves) ^ kOnes * 0x30);
    const std::uint64_t last = std::uint64_t{1} << (8 * (size - 1));
    if ((notDigits & ((last << 8) - 1)) != 0) return -1;
    // The first byte that is not '0' holds the lowest bit set; the last
    // digit stays, zero or not.
    const auto zeros = static_cast<unsigned>(std::countr_zero((word ^ kOnes * '0') | last)) / 8;
    return size - zeros <= 4 ? static_cast<int>(zeros) : -1;
  } else {
    if (!AllDigits({value, size})) return -1;
    unsigned zeros = 0;
    while (zeros + 1 < size && value[zeros] == '0') ++zeros;
    return size - zeros <= 4 ? static_cast<int>(zeros) : -1;
  }
}

}  // namespace

bool ReadCleanQsoLine(const TLenientLine& line, int lineNumber, const TCenturyRule& century,
                      TQsoEntry& qso) {
  // The fields are taken one after the other and stored as they come, each
  // copied whole with the padding after it, until one shows that the line
  // is not clean. Where the masks hold no more ';', the last character they
  // cover stands in for one: the field after it begins at 64 and gets a
  // size too long for any field, so every copy stays in the padding.
  const char* const text = line.Text.data();
  std::uint64_t separators = line.Separators;
  constexpr std::uint64_t kStandIn = std::uint64_t{1} << (TLenientLine::kHead - 1);
  unsigned begin = 0;
  const char* value = text;
  unsigned size = 0;
  const auto next = [&] {
    value = text + begin;
    const auto separator = static_cast<unsigned>(std::countr_zero(separators | kStandIn));
    size = separator - begin;
    begin = separator + 1;
    separators &= separators - 1;
  };
  next();
  if (size > 6) return false;
  const unsigned dateSize = size;
  next();
  if (size > 4) return false;
  qso.QsoTime.AssignBytes(value, size);
  next();
  if (size > 14) return false;
  qso.Call.AssignBytes(value, size);
  next();
  const auto mode = static_cast<unsigned>(static_cast<unsigned char>(*value) - '0');
  if (size != 1 || mode > 9) return false;
  next();
  if (size > 3) return false;
  qso.SentRst.AssignBytes(value, size);
  next();
  int zeros = ShortSerialZeros(value, size);
  if (zeros < 0) return false;
  qso.SentNr.AssignBytes(value + zeros, size - static_cast<unsigned>(zeros));
  next();
  if (size > 3) return false;
  qso.RcvdRst.AssignBytes(value, size);
  next();
  zeros = ShortSerialZeros(value, size);
  if (zeros < 0) return false;
  qso.RcvdNr.AssignBytes(value + zeros, size - static_cast<unsigned>(zeros));
  next();
  if (size > 20) return false;
  qso.RcvdExchange.AssignBytes(value, size);
  next();
  if (size > 6) return false;
  qso.Locator.AssignBytes(value, size);
  // The eleventh field ends at the next ';' or, when the masks cover the
  // whole line and a character more, at its end: so the stand-in for a
  // ';' never ends the tenth field of a line with a ';' fewer.
  auto end = static_cast<unsigned>(line.Text.size());
  if (separators != 0)
    end = static_cast<unsigned>(std::countr_zero(separators));
  else if (end >= TLenientLine::kHead)
    return false;
  if (end - begin > 6) return false;
  qso.Points.AssignBytes(text + begin, end - begin);

  // No blank at the first or last character of a field.
  if (line.Blanks != 0) {
    const std::uint64_t inFields = BitsBelow(end);
    const std::uint64_t inner = line.Separators & inFields;
    const std::uint64_t edges = 1 | inner << 1 | inner >> 1 | std::uint64_t{1} << (end - 1);
    if ((line.Blanks & inFields & edges) != 0) return false;
  }

  // A century of at most two digits and a date of at most six fit.
  if (century.FromYear) {
    qso.QsoDate.Assign(CenturyOfYear({text, dateSize}));
    qso.QsoDate.Append(std::string_view(text, dateSize));
  } else {
    char joined[TLenientLine::kHead];
    std::memcpy(joined, century.Century.Storage(), century.Century.kCapacity);
    std::memcpy(joined + century.Century.Size(), text, qso.QsoDate.kCapacity);
    qso.QsoDate.AssignBytes(joined, century.Century.Size() + dateSize);
  }
  qso.Mode.Assign(kModeTexts[mode]);
  qso.LineNumber = lineNumber;
  return true;
}

void ReadQsoLineLeniently(std::string_view line, int lineNumber,
                          const TCenturyRule& century, TQsoEntry& qso,
                          TLenientWarnings& warnings) {
  std::array<std::string_view, kFields> field;
  for (std::string_view& value : field) NextField(line, value);
  TLenientFields fields(lineNumber, warnings);

  const std::string_view date = fields.Text(field[0], "date");
  const std::string_view prefix =
      century.FromYear ? CenturyOfYear(date) : century.Century.View();
  qso.QsoDate.Assign(prefix);
  qso.QsoDate.Append(date);
  if (prefix.size() + date.size() > qso.QsoDate.kCapacity)
    fields.Cut(TLenientWarning::kCutDate, "date with its century",
               std::string(prefix) + std::string(date), qso.QsoDate.kCapacity);
  fields.Store(qso.QsoTime, fields.Text(field[1], "time"), TLenientWarning::kCutTime, "time");
  fields.Store(qso.Call, fields.Text(field[2], "call"), TLenientWarning::kCutCall, "call");
  const TMode mode = ReadMode(field[3], fields);
  qso.Mode.Assign(mode.Name);

  std::string_view locator = fields.Text(field[9], "locator");
  const TSide sent{"sent report", "sent serial number", TLenientWarning::kCutSentReport,
                   TLenientWarning::kCutSentSerial, SentReportLength(mode.Code)};
  ReadReportAndSerial(field[4], field[5], sent, qso.SentRst, qso.SentNr, nullptr, fields);
  const TSide received{"received report", "received serial number",
                       TLenientWarning::kCutReceivedReport,
                       TLenientWarning::kCutReceivedSerial, ReceivedReportLength(mode.Code)};
  ReadReportAndSerial(field[6], field[7], received, qso.RcvdRst, qso.RcvdNr, &locator, fields);
  fields.Store(qso.RcvdExchange, fields.Text(field[8], "exchange"),
               TLenientWarning::kCutExchange, "exchange");
  fields.Store(qso.Locator, locator, TLenientWarning::kCutLocator, "locator");
  fields.Store(qso.Points, fields.Text(field[10], "points"), TLenientWarning::kCutPoints,
               "points");
  qso.LineNumber = lineNumber;
}

}  // namespace kestrane
