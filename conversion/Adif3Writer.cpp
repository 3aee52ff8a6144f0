/*
 * Builds each line of an ADIF 3 file in one buffer, record_, and passes it to out_ when complete.
 * The constructor writes the header, so it stands before any record. For each log, SetLog checks
 * and keeps the values its records share, then WriteQso checks one QSO's own values and adds both
 * kinds as fields. AddField and AddCapitals skip an empty value, which is how a missing shared
 * value drops out of every record, and EndLine empties the buffer.
 */
#include "Adif3Writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Adif3Enumerations.h"
#include "AdifDateTime.h"

namespace kestrane {

namespace {

// The free text before the header's first field; it must not begin with '<'.
constexpr std::string_view kHeaderText = "ADIF 3.1.4 written by Kestrane 1.0 from EDI contest logs";

constexpr std::string_view kNotALocator =
    "is not a Maidenhead locator of 4, 6 or 8 characters; GRIDSQUARE and DISTANCE left out";
constexpr std::string_view kNotMyLocator =
    "is not a Maidenhead locator of 4, 6 or 8 characters; MY_GRIDSQUARE and DISTANCE left out";

// Changes ASCII letters only, whatever the locale, and never a text's length, so AddCapitals can
// write the length before the value.
char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text of blanks alone becomes empty, so its field is left out without a warning. For "  59 "
// first is 2 and the last non-blank is at 3, which leaves the 2 characters "59".
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// An ADIF Integer: digits, with a '-' before them when minusAllowed.
bool IsInteger(std::string_view text, bool minusAllowed) {
  // A lone "-" is empty after this and so is refused below, as is "+5" for its sign.
  if (minusAllowed && text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

}  // namespace

TAdif3Writer::TAdif3Writer(TTextWriter& out, std::chrono::sys_seconds created)
    : out_(out), record_(1024) {
  out_.WriteLine(kHeaderText);
  // Kept in a local because the table below holds only a view of its 15 characters.
  const TAdifTimestamp timestamp = AdifTimestamp(created);
  const std::pair<std::string_view, std::string_view> fields[] = {
      {"ADIF_VER", "3.1.4"},
      {"PROGRAMID", "Kestrane"},
      {"PROGRAMVERSION", "1.0"},
      {"CREATED_TIMESTAMP", {timestamp.data(), timestamp.size()}},
  };
  for (const auto& [name, value] : fields) {
    AddField(name, value);
    EndLine();
  }
  out_.WriteLine("<EOH>");
}

void TAdif3Writer::WriteLog(const TContestLog& log, TFileWarnings& warnings) {
  // Must come first: WriteQso reads the members set here, and would otherwise put the previous
  // log's values into this one's records.
  SetLog(log, warnings);
  for (int number = 1; number <= log.QsoCount; ++number) WriteQso(log.Qsos[number], warnings);
}

void TAdif3Writer::SetLog(const TContestLog& log, TFileWarnings& warnings) {
  const std::string_view band = log.Band.View();
  // A view into log, not a copy, so log must stay unchanged while its records are written.
  band_ = IsAdif3Band(band) ? band : std::string_view();
  // "?" stands for a PBand= line left empty: the band is unknown, not wrong.
  if (band_.empty() && !band.empty() && band != "?")
    Warn(warnings, 0, "adif3-band", "band", band, "is not an ADIF band; BAND left out");

  // Copied into strings, since the view Ascii returns may last only until the next text is
  // transliterated.
  contest_ = Ascii(log.ContestName.View(), 0, warnings);
  stationCall_ = Ascii(log.StationCall.View(), 0, warnings);
  std::transform(stationCall_.begin(), stationCall_.end(), stationCall_.begin(), Capital);

  const std::string_view locator = log.StationLocator.View();
  stationCentre_ = LocatorCentre(locator);
  // The transform below appends, so the previous log's locator has to go first; it also stays
  // empty when this log's is refused.
  stationLocator_.clear();
  if (stationCentre_) {
    std::transform(locator.begin(), locator.end(), std::back_inserter(stationLocator_), Capital);
  } else if (!locator.empty()) {
    Warn(warnings, 0, "adif3-my-locator", "PWWLo= locator", locator, kNotMyLocator);
  }
}

void TAdif3Writer::WriteQso(const TQsoEntry& qso, TFileWarnings& warnings) {
  const int line = qso.LineNumber;
  AddCapitals("CALL", Ascii(qso.Call.View(), line, warnings));

  const std::string_view date = qso.QsoDate.View();
  if (IsAdifDate(date))
    AddField("QSO_DATE", date);
  else if (!date.empty())
    Warn(warnings, line, "adif3-date", "QSO date", date, "is not a real date; QSO_DATE left out");

  const std::string_view time = qso.QsoTime.View();
  if (IsAdifTime(time))
    AddField("TIME_ON", time);
  else if (!time.empty())
    Warn(warnings, line, "adif3-time", "QSO time", time,
         "is not a real time HHMM; TIME_ON left out");

  AddField("BAND", band_);
  AddField("MODE", Adif3Mode(qso.Mode.View()));

  // Sent and received alternate as in the ADIF 1.00 records.
  struct TExchange {
    std::string_view ReportName, Report, SerialName, Serial, LeftOut;
  };
  const TExchange exchanges[] = {
      {"RST_SENT", qso.SentRst.View(), "STX", qso.SentNr.View(),
       "is not a non-negative integer; STX left out"},
      {"RST_RCVD", qso.RcvdRst.View(), "SRX", qso.RcvdNr.View(),
       "is not a non-negative integer; SRX left out"},
  };
  for (const TExchange& exchange : exchanges) {
    AddField(exchange.ReportName, Ascii(TrimBlanks(exchange.Report), line, warnings));
    // Digits are written as they stand, so "007" keeps its zeros and a length of 3, while "-7" is
    // refused.
    if (IsInteger(exchange.Serial, false))
      AddField(exchange.SerialName, exchange.Serial);
    else if (!exchange.Serial.empty())
      Warn(warnings, line, "adif3-serial", "serial number", exchange.Serial, exchange.LeftOut);
  }
  AddField("SRX_STRING", Ascii(qso.RcvdExchange.View(), line, warnings));

  const std::string_view locator = qso.Locator.View();
  const std::optional<TGeoPoint> centre = LocatorCentre(locator);
  if (centre)
    AddCapitals("GRIDSQUARE", locator);
  else if (!locator.empty())
    Warn(warnings, line, "adif3-locator", "locator", locator, kNotALocator);
  AddField("MY_GRIDSQUARE", stationLocator_);
  AddField("STATION_CALLSIGN", stationCall_);
  AddField("CONTEST_ID", contest_);

  // Needs both ends of the path. Kilometres are rounded to the nearest whole number, so 123.5
  // becomes 124; a distance of 0 is still written, because the text "0" is not empty.
  if (centre && stationCentre_) {
    char digits[24];
    const long km = std::lround(GreatCircleKm(*stationCentre_, *centre));
    const auto end = std::to_chars(digits, digits + sizeof digits, km).ptr;
    AddField("DISTANCE", {digits, static_cast<std::size_t>(end - digits)});
  }

  const std::string_view points = TrimBlanks(qso.Points.View());
  if (IsInteger(points, true))
    AddField("APP_KESTRANE_QSO_PTS", points);
  else if (!points.empty())
    Warn(warnings, line, "adif3-points", "QSO points", qso.Points.View(),
         "are not an integer; APP_KESTRANE_QSO_PTS left out");

  // AddText puts no blank before its text, so it is given here, except when every field was left
  // out and the line is <EOR> alone.
  AddText(recordLength_ == 0 ? "<EOR>" : " <EOR>");
  EndLine();
}

// Text that is ASCII already comes back as the same view; otherwise the result lies in
// transliterator_, so each caller copies it before calling again.
std::string_view TAdif3Writer::Ascii(std::string_view value, int line,
                                     TFileWarnings& warnings) {
  if (IsPrintableAscii(value)) return value;
  const std::string_view ascii = transliterator_.Transliterate(value);
  warning_.assign("text that is not plain ASCII written as '");
  warning_.append(ascii);
  warning_.append("' (letters transliterated; bytes that are not UTF-8 and control characters as '?')");
  warnings.Add(line, "adif3-ascii", warning_);
  return ascii;
}

// The returned pointer lasts only until record_ next grows, which may move it. recordLength_
// already counts the value, so the caller must write exactly length characters. For CALL with a
// value of 6 in an empty line, the opening takes 8 characters and recordLength_ becomes 14.
char* TAdif3Writer::AddOpening(std::string_view name, std::size_t length) {
  // A blank, '<', name, ':', at most 20 digits, '>', then the value.
  const std::size_t needed = recordLength_ + name.size() + 24 + length;
  if (record_.size() < needed) record_.resize(std::max(needed, 2 * record_.size()));
  // Taken after the resize, which may move the characters.
  char* out = record_.data() + recordLength_;
  if (recordLength_ > 0) *out++ = ' ';
  *out++ = '<';
  out = std::copy(name.begin(), name.end(), out);
  *out++ = ':';
  out = std::to_chars(out, out + 20, length).ptr;
  *out++ = '>';
  recordLength_ = static_cast<std::size_t>(out - record_.data()) + length;
  return out;
}

void TAdif3Writer::AddField(std::string_view name, std::string_view value) {
  if (value.empty()) return;
  std::copy(value.begin(), value.end(), AddOpening(name, value.size()));
}

void TAdif3Writer::AddCapitals(std::string_view name, std::string_view value) {
  if (value.empty()) return;
  std::transform(value.begin(), value.end(), AddOpening(name, value.size()), Capital);
}

void TAdif3Writer::AddText(std::string_view text) {
  if (record_.size() < recordLength_ + text.size()) record_.resize(recordLength_ + text.size());
  std::copy(text.begin(), text.end(), record_.data() + recordLength_);
  recordLength_ += text.size();
}

void TAdif3Writer::EndLine() {
  out_.WriteLine({record_.data(), recordLength_});
  recordLength_ = 0;
}

void TAdif3Writer::Warn(TFileWarnings& warnings, int line, std::string_view kind,
                        std::string_view what, std::string_view value,
                        std::string_view text) {
  warning_.assign(what);
  warning_.append(" '");
  warning_.append(value);
  warning_.append("' ");
  warning_.append(text);
  warnings.Add(line, kind, warning_);
}

}  // namespace kestrane
