// SPDX-License-Identifier: MIT
#include "ContestEntryBuilder.h"

#include <algorithm>
#include <numeric>

#include "AdifDateTime.h"
#include "AdifToEdiError.h"
#include "AsciiText.h"
#include "EdiModeCode.h"
#include "EdiWriter.h"
#include "EntryBand.h"
#include "Maidenhead.h"
#include "QuotedText.h"
#include "ScoreContestEntry.h"

namespace kestrane {

namespace {

// Serial numbers are written with at least this many digits, as contest
// programs write them, and read with at most the most that stays a 32-bit
// number, as EDI readers read them.
constexpr std::size_t kSerialDigits = 3;
// Nine digits reach 999,999,999, below the signed 32-bit limit of 2,147,483,647; ten digits could
// pass it.
constexpr std::size_t kSerialMostDigits = 9;

// Does not check its input: callers pass texts already found to be digits. An empty text gives 0,
// and the longest text used here, 12 digits, fits easily.
std::int64_t Number(std::string_view digits) {
  std::int64_t number = 0;
  for (const char c : digits) number = number * 10 + (c - '0');
  return number;
}

// HHMM or HHMMSS.
bool IsQsoTime(std::string_view time) {
  // The length is settled first, because the lines below index and cut the text at position 4.
  // With seconds, a tens digit above '5' is refused, so "235960" is no time.
  if (time.size() != 4 && time.size() != 6) return false;
  if (!IsAdifTime(time.substr(0, 4))) return false;
  return time.size() == 4 || (IsDigits(time.substr(4)) && time[4] <= '5');
}

// YYYYMMDDHHMM naming a minute.
bool IsMinute(std::string_view text) {
  // The size is tested first, so that cutting at 8 cannot go past the end of a shorter text.
  return text.size() == 12 && IsAdifDate(text.substr(0, 8)) && IsAdifTime(text.substr(8));
}

}  // namespace

// The sink is kept by reference and must outlive the builder.
TContestEntryBuilder::TContestEntryBuilder(const TEntryOptions& options, TDiagnosticSink& sink)
    : sink_(sink), base_(options.Header), remarks_(options.Remarks) {
  if (!options.Band.empty()) {
    // Add compares this pointer, not the name, with the band of each QSO, so both must point into
    // the same band table.
    band_ = BandNamed(options.Band);
    if (!band_)
      StopAdifToEdi({}, 0, "edi-band",
                    "band " + Quoted(options.Band) +
                        " is none that ADIF knows: give its name, such as 2m or 70cm, or a "
                        "frequency in MHz");
  }
  // A checked minute becomes a number such as 202405041400, whose numeric order is its order in
  // time.
  const auto minute = [](const std::string& text, std::string_view what) {
    if (!IsMinute(text))
      StopAdifToEdi({}, 0, "edi-period",
                    std::string(what) + " " + Quoted(text) + " is not a UTC time YYYYMMDDHHMM");
    return Number(text);
  };
  if (!options.From.empty()) {
    from_ = minute(options.From, "the period's start");
    fromText_ = options.From;
  }
  if (!options.Until.empty()) {
    until_ = minute(options.Until, "the period's end");
    untilText_ = options.Until;
  }
  // A missing bound leaves from_ at 0 or until_ at the largest value, so this stops only when both
  // were given, and both texts are there for the message. Equal bounds pass and make a period of
  // one minute.
  if (from_ > until_)
    StopAdifToEdi({}, 0, "edi-period",
                  "the period starts at " + fromText_ + ", after its end at " + untilText_);
  settings_ = ParseEdiSettings(options.Settings);
}

// The order of the checks matters: a wrong date or time stops the conversion even for a QSO that
// the period or band would leave out, while a QSO outside the period is dropped before BandOf can
// warn about its band.
void TContestEntryBuilder::Add(const TLogbookQso& qso, const std::string& path, int input) {
  const int line = qso.Line;
  const std::string_view date = TrimBlanks(qso.QsoDate);
  if (!IsAdifDate(date))
    StopAdifToEdi(path, line, "adif-date", "QSO_DATE " + Quoted(date) + " is not a date YYYYMMDD");
  const std::string_view time = TrimBlanks(qso.TimeOn);
  if (!IsQsoTime(time))
    StopAdifToEdi(path, line, "adif-time",
                  "TIME_ON " + Quoted(time) + " is not a time HHMM or HHMMSS");
  // Date 20240504 and time "143015" give 202405041430. Seconds play no part in the period, so a
  // QSO at 14:30:15 is inside one that ends at 14:30.
  const std::int64_t minute = Number(date) * 10'000 + Number(time.substr(0, 4));
  if (minute < from_ || minute > until_) return;
  const TAdifBand* const band = BandOf(qso, path);
  if (!band || (band_ && band != band_)) return;

  // The distance from the start of kAdifBands is the band's place in bands_; this holds only for a
  // pointer into that array.
  const auto bandIndex = static_cast<std::size_t>(band - kAdifBands.data());
  const auto inputIndex = static_cast<std::size_t>(input);
  if (paths_.size() <= inputIndex) paths_.resize(inputIndex + 1);
  if (paths_[inputIndex] != path) paths_[inputIndex] = path;

  TCandidate candidate;
  TEntryQso entry;
  // The minute 202405041430 with seconds 15 becomes 20240504143015. A time without seconds counts
  // as second 0 and so sorts ahead of later seconds in its minute.
  candidate.Time = minute * 100 + (time.size() == 6 ? Number(time.substr(4)) : 0);
  candidate.Input = input;
  candidate.Line = line;
  entry.Date = date.substr(2);
  entry.Time = time.substr(0, 4);
  // The call is brought to its written form before the lookup below, so that inputs differing only
  // in letter case or blanks around it still match.
  entry.Call = AsciiCapitals(FieldText(TrimBlanks(qso.Call), path, line));
  const std::optional<int> mode = EdiModeCode(qso.Mode, qso.Submode);
  entry.Mode = mode.value_or(0);

  // A QSO that an input shares with an earlier one is the same QSO.
  if (!sharing_ && firstInput_ >= 0 && input != firstInput_) StartSharing();
  // Only QSOs that passed the period and band filters get here, so an input with none of them does
  // not set firstInput_ or start the sharing.
  if (firstInput_ < 0) firstInput_ = input;
  if (sharing_) {
    // try_emplace leaves an existing entry alone, so seen holds the first occurrence. A repeat
    // within the same input passes the test below and stays in the log as a line of its own.
    const auto [seen, first] = seen_.try_emplace(
        TSharedQso{entry.Call, bandIndex, entry.Mode, minute}, TSeen{input, line});
    if (!first && seen->second.Input != input) {
      Warn(path, line, "edi-merged",
           "QSO with " + entry.Call + " on " + std::string(band->Name) + " at " +
               std::string(date) + " " + entry.Time + " is also in " +
               paths_[static_cast<std::size_t>(seen->second.Input)] + ":" +
               std::to_string(seen->second.Line) + "; kept once");
      return;
    }
  }
  // Warned only after the merge, so a QSO that was dropped as shared gives no warning about its
  // mode.
  if (!mode)
    Warn(path, line, "edi-mode",
         "mode " + Quoted(TrimBlanks(qso.Mode)) +
             (qso.Submode.empty() ? "" : " (SUBMODE " + Quoted(TrimBlanks(qso.Submode)) + ")") +
             " has no EDI mode code; written as 0");

  entry.SentRst = FieldText(TrimBlanks(qso.RstSent), path, line);
  entry.RcvdRst = FieldText(TrimBlanks(qso.RstRcvd), path, line);
  entry.SentNr = Serial(qso.Stx, qso.StxString, "STX", path, line);
  entry.RcvdNr = Serial(qso.Srx, qso.SrxString, "SRX", path, line);
  const std::string_view exchange = TrimBlanks(qso.SrxString);
  // Digits alone are not an exchange: Serial above has already used them as the serial number if
  // SRX was blank.
  if (!IsDigits(exchange)) entry.Exchange = FieldText(exchange, path, line);
  entry.Locator = Locator(qso.Gridsquare, path, line);

  // A STATION_CALLSIGN of blanks counts as missing, and OPERATOR takes its place.
  const std::string_view station =
      TrimBlanks(qso.StationCallsign).empty() ? qso.Operator : qso.StationCallsign;
  candidate.StationCall = HeaderText(station, true, lastStation_, path, line);
  candidate.MyLocator = HeaderText(qso.MyGridsquare, true, lastLocator_, path, line);
  candidate.ContestId = HeaderText(qso.ContestId, false, lastContest_, path, line);
  TBandQsos& qsos = bands_[bandIndex];
  // Room for a contest's QSOs at once, rather than moving them as they come.
  constexpr std::size_t kFirstRoom = 2048;
  if (qsos.Lines.empty()) {
    qsos.Lines.reserve(kFirstRoom);
    qsos.Candidates.reserve(kFirstRoom);
  }
  // Both vectors grow together, so index k names the same QSO in each; StartSharing and Make
  // depend on this.
  qsos.Lines.push_back(std::move(entry));
  qsos.Candidates.push_back(candidate);
}

// Covers the same four fields that operator== compares, so equal QSOs hash alike. Multiplying
// after each part makes the order of the parts count, where a plain XOR would let band and mode
// swap places unnoticed.
std::size_t TContestEntryBuilder::TSharedQsoHash::operator()(const TSharedQso& qso) const {
  std::size_t hash = std::hash<std::string>()(qso.Call);
  for (const std::int64_t part :
       {static_cast<std::int64_t>(qso.Band), static_cast<std::int64_t>(qso.Mode), qso.Minute})
    hash = (hash ^ static_cast<std::size_t>(part)) * 0x9E3779B97F4A7C15;
  return hash;
}

// Runs once, at the first kept QSO of a second input and before that QSO is looked up, so that it
// can match those gathered earlier.
void TContestEntryBuilder::StartSharing() {
  sharing_ = true;
  for (std::size_t band = 0; band < bands_.size(); ++band)
    for (std::size_t k = 0; k < bands_[band].Lines.size(); ++k) {
      const TEntryQso& line = bands_[band].Lines[k];
      const TCandidate& qso = bands_[band].Candidates[k];
      // Dividing by 100 drops the seconds: 20240504143015 becomes 202405041430, the minute that
      // Add uses in its key.
      seen_.try_emplace(TSharedQso{line.Call, band, line.Mode, qso.Time / 100},
                        TSeen{qso.Input, qso.Line});
    }
}

std::uint32_t TContestEntryBuilder::HeaderText(std::string_view given, bool capitals,
                                               TLastText& last, const std::string& path, int line) {
  // Most QSOs of a log give what the one before gave.
  given = TrimBlanks(given);
  // Each header field has its own TLastText, so a hit was made with the same capitals setting. The
  // initial state pairs an empty text with index 0, the empty first element of texts_, so a blank
  // field returns 0 at once.
  if (given == last.Given) return last.Text;
  const std::string ascii = Ascii(given, path, line);
  const std::string text = capitals ? AsciiCapitals(ascii) : ascii;
  const auto known = std::find(texts_.begin(), texts_.end(), text);
  // Taken before push_back, which may invalidate the iterator. For a new text it equals the old
  // size, which is where push_back puts it.
  const auto index = static_cast<std::uint32_t>(known - texts_.begin());
  if (known == texts_.end()) texts_.push_back(text);
  // A text that is not plain ASCII is warned of at each QSO that gives it.
  if (IsPrintableAscii(given)) last = {std::string(given), index};
  return index;
}

const TAdifBand* TContestEntryBuilder::BandOf(const TLogbookQso& qso, const std::string& path) {
  const std::string_view name = TrimBlanks(qso.Band);
  // A BAND that ADIF knows wins without a look at FREQ, even if the two disagree.
  if (const TAdifBand* band = AdifBandNamed(name)) return band;
  const std::optional<std::int64_t> hz = FrequencyHz(qso.Freq);
  const TAdifBand* const band = hz ? AdifBandOf(*hz) : nullptr;
  // Only a BAND that was given but not recognised is warned of; a blank one falls back to FREQ
  // silently.
  if (band && !name.empty())
    Warn(path, qso.Line, "edi-band",
         "BAND " + Quoted(name) + " is no ADIF band; the band taken from FREQ " +
             Quoted(TrimBlanks(qso.Freq)) + ", " + std::string(band->Name));
  // Null tells Add to leave the QSO out; the warning has been given here.
  if (!band)
    Warn(path, qso.Line, "edi-band",
         "QSO with " + std::string(TrimBlanks(qso.Call)) +
             " has no BAND or FREQ that names a "
             "band (BAND " +
             Quoted(name) + ", FREQ " + Quoted(TrimBlanks(qso.Freq)) + "); left out");
  return band;
}

std::string TContestEntryBuilder::Ascii(std::string_view text, const std::string& path, int line) {
  if (IsPrintableAscii(text)) return std::string(text);
  std::string ascii(transliterator_.Transliterate(text));
  Warn(path, line, "edi-ascii", "text that is not plain ASCII written as " + Quoted(ascii));
  return ascii;
}

std::string TContestEntryBuilder::FieldText(std::string_view text, const std::string& path,
                                            int line) {
  // Transliteration comes first, so that a ';' it may produce is replaced as well.
  std::string field = Ascii(text, path, line);
  if (field.find(';') == std::string::npos) return field;
  std::replace(field.begin(), field.end(), ';', '?');
  Warn(path, line, "edi-separator",
       "text with a ';', which separates the fields of an EDI QSO line, written as " +
           Quoted(field));
  return field;
}

// Gives "007" for "7", "012" for "0012" and "000" for "0000": leading zeros go, except a last
// digit, and then the text is filled up to three digits. An empty result means no usable number.
std::string TContestEntryBuilder::Serial(std::string_view number, std::string_view text,
                                         std::string_view field, const std::string& path,
                                         int line) {
  std::string_view digits = TrimBlanks(number);
  if (digits.empty()) {
    // A program that keeps the serial number as a text of its own.
    digits = TrimBlanks(text);
    // No warning here, since a text that is not a number is ordinary content for these fields; Add
    // keeps the received one as the exchange.
    if (!IsDigits(digits)) return {};
  } else if (!IsDigits(digits)) {
    Warn(path, line, "edi-serial",
         std::string(field) + " " + Quoted(digits) + " is not a serial number; left empty");
    return {};
  }
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  // Counted after the leading zeros are gone, so "0000000012" is accepted and becomes "012".
  if (digits.size() > kSerialMostDigits) {
    Warn(path, line, "edi-serial",
         std::string(field) + " " + Quoted(digits) + " is too large a serial number; left empty");
    return {};
  }
  // The min keeps the unsigned subtraction from wrapping: "12345" gets 3 - 3 = 0 zeros, "12" gets
  // one.
  std::string serial(kSerialDigits - std::min(kSerialDigits, digits.size()), '0');
  return serial.append(digits);
}

std::string TContestEntryBuilder::Locator(std::string_view gridsquare, const std::string& path,
                                          int line) {
  const std::string_view trimmed = TrimBlanks(gridsquare);
  if (trimmed.empty()) {
    Warn(path, line, "edi-locator", "QSO without GRIDSQUARE scores 0");
    return {};
  }
  std::string locator = AsciiCapitals(FieldText(trimmed, path, line));
  // A longer locator is written as the six characters contests score; one
  // that is none is written as an EDI reader keeps it.
  const bool valid = IsLocator(locator);
  // Saves a locator with something appended: "JO89XX/P" is no locator, but its first six
  // characters are, so the QSO keeps "JO89XX".
  if (!valid && locator.size() > 6 && IsLocator(std::string_view(locator).substr(0, 6))) {
    Warn(path, line, "edi-locator",
         "GRIDSQUARE " + Quoted(locator) + " read as " + Quoted(locator.substr(0, 6)));
    return locator.substr(0, 6);
  }
  if (!valid) {
    Warn(path, line, "edi-locator",
         "GRIDSQUARE " + Quoted(locator) + " is not a Maidenhead locator; the QSO scores 0");
    // substr takes at most what is there, so a shorter text is kept whole.
    return locator.substr(0, 6);
  }
  if (locator.size() == 4)
    Warn(path, line, "edi-locator",
         "GRIDSQUARE " + Quoted(locator) +
             " has 4 characters where contest robots want 6; scored from the centre of its "
             "square");
  // A valid locator of more than six characters is shortened without a warning.
  return locator.substr(0, 6);
}

// Needs QSOs that are already in time order and at least one of them: the first and last give the
// dates, and the earliest named text becomes the header value.
TQsoHeaderValues TContestEntryBuilder::HeaderValues(const std::vector<TCandidate>& qsos,
                                                    const std::string& band) {
  TQsoHeaderValues values;
  // The pointer to member chooses which of the three text indexes of a candidate is read, so one
  // routine serves station call, locator and contest.
  const auto take = [&](std::size_t key, std::uint32_t TCandidate::*field, std::string& value,
                        std::string_view adif) {
    // A few are enough to name.
    constexpr std::size_t kNamed = 4;
    // Distinct texts in order of first appearance, empty ones skipped. The search ends at four, so
    // the warning may name fewer than the QSOs hold.
    std::vector<std::string> seen;
    for (const TCandidate& qso : qsos) {
      const std::string& text = texts_[qso.*field];
      if (!text.empty() && seen.size() < kNamed &&
          std::find(seen.begin(), seen.end(), text) == seen.end())
        seen.push_back(text);
    }
    if (seen.empty()) return;
    value = seen.front();
    // Where the options already give this key, differing QSOs are no cause for a warning; the
    // value found is still handed on to ResolveEdiHeader.
    const bool given =
        !base_[key].empty() || std::any_of(settings_.begin(), settings_.end(),
                                           [&](const TEdiSetting& s) { return s.Index == key; });
    if (seen.size() < 2 || given) return;
    std::string text = "the QSOs on " + band + " name more than one " + std::string(adif) + " (";
    for (std::size_t k = 0; k < seen.size(); ++k) text += (k > 0 ? ", " : "") + seen[k];
    const std::string_view keyName = kEdiHeaderKeys[key];
    text += "); " + std::string(keyName) + value + ", the first";
    Warn({}, 0, "edi-header-source", std::move(text));
  };
  take(kStationCallKey, &TCandidate::StationCall, values.StationCall,
       "STATION_CALLSIGN or OPERATOR");
  take(kStationLocatorKey, &TCandidate::MyLocator, values.MyLocator, "MY_GRIDSQUARE");
  take(kContestNameKey, &TCandidate::ContestId, values.ContestId, "CONTEST_ID");
  // Dropping the six digits of the time turns 20240504143015 into 20240504.
  values.FirstDate = std::to_string(qsos.front().Time / 1'000'000);
  values.LastDate = std::to_string(qsos.back().Time / 1'000'000);
  return values;
}

// Moves the lines out of the builder and empties each band as it goes, so it can be called only
// once: a second call would find no QSO.
std::vector<TContestEntry> TContestEntryBuilder::Make() {
  std::vector<TContestEntry> entries;
  std::vector<std::string> problems;
  for (std::size_t index = 0; index < bands_.size(); ++index) {
    TBandQsos& bandQsos = bands_[index];
    std::vector<TCandidate>& qsos = bandQsos.Candidates;
    if (qsos.empty()) continue;
    const std::string band(kAdifBands[index].Name);
    // Nearly every log comes in time order, and is kept as it is; any other
    // is sorted as the places of its QSOs, which move cheaply.
    const auto earlier = [](const TCandidate& a, const TCandidate& b) { return a.Time < b.Time; };
    if (!std::is_sorted(qsos.begin(), qsos.end(), earlier)) {
      std::vector<std::size_t> order(qsos.size());
      std::iota(order.begin(), order.end(), std::size_t{0});
      // Sorts places, not QSOs: times 5, 3, 3 give the order 1, 2, 0. The stable sort keeps QSOs
      // of the same time as they were added.
      std::stable_sort(order.begin(), order.end(),
                       [&](std::size_t a, std::size_t b) { return earlier(qsos[a], qsos[b]); });
      std::vector<TEntryQso> lines;
      std::vector<TCandidate> candidates;
      lines.reserve(qsos.size());
      candidates.reserve(qsos.size());
      // Lines and candidates are rebuilt in the same order, which keeps them paired by index.
      for (const std::size_t k : order) {
        lines.push_back(std::move(bandQsos.Lines[k]));
        candidates.push_back(qsos[k]);
      }
      bandQsos.Lines.swap(lines);
      qsos.swap(candidates);
    }
    if (qsos.size() > kEdiQsoLimit)
      StopAdifToEdi({}, 0, "edi-qso-limit",
                    std::to_string(qsos.size()) + " QSOs on " + band + PeriodText() +
                        ": an EDI log holds at most " + std::to_string(kEdiQsoLimit) +
                        "; choose a shorter period with --from and --until");
    // EDI dates carry no century: the log's date gives it.
    const std::int64_t century = qsos.front().Time / 1'000'000'000'000;
    // With the QSOs sorted, the first and last bound all the others. 20240504143015 divided by
    // 10^12 is 20, so 1999 and 2000 fall in different centuries here.
    if (qsos.back().Time / 1'000'000'000'000 != century)
      StopAdifToEdi({}, 0, "edi-century",
                    "the QSOs on " + band + PeriodText() +
                        " lie in two centuries, which EDI dates cannot tell apart; choose a "
                        "shorter period with --from and --until");

    TContestEntry entry;
    entry.Band = band;
    std::vector<std::string> found;
    ResolveEdiHeader(entry.Header, base_, settings_, HeaderValues(qsos, band), found);
    const std::string& date = entry.Header[kContestDateKey];
    // The century is compared only if the value begins with a valid date.
    if (IsAdifDate(std::string_view(date).substr(0, 8)) &&
        date.substr(0, 2) != std::to_string(century))
      found.push_back("TDate (" + Quoted(date) + " lies in another century than the QSOs)");
    // A value missing on several bands is listed once. The problems are gathered over all bands,
    // so that one error after the loop names them all.
    for (std::string& problem : found)
      if (std::find(problems.begin(), problems.end(), problem) == problems.end())
        problems.push_back(std::move(problem));

    bool inTable = true;
    // Set after ResolveEdiHeader, so the band of the QSOs replaces whatever the header held for
    // PBand.
    entry.Header[kBandKey] = PBandValue(kAdifBands[index], inTable);
    if (!inTable)
      Warn({}, 0, "edi-band",
           "band " + band + " is not in the EDI band table; PBand written as " +
               Quoted(entry.Header[kBandKey]));
    for (std::string& value : entry.Header) value = Ascii(value, {}, 0);
    for (const std::string& remark : remarks_) entry.Remarks.push_back(Ascii(remark, {}, 0));
    entry.Qsos = std::move(bandQsos.Lines);
    // Frees the band's memory before the next log is built; qsos refers into bandQsos and is empty
    // from here on.
    bandQsos = {};
    // Scoring comes last because it needs the entry's QSOs and the final station locator.
    ScoreContestEntry(entry, entry.Header[kStationLocatorKey]);
    entries.push_back(std::move(entry));
  }
  if (entries.empty())
    StopAdifToEdi({}, 0, "edi-no-qso",
                  "no QSO" + (band_ ? " on " + std::string(band_->Name) : std::string()) +
                      PeriodText() + ": no EDI log to write");
  if (!problems.empty()) StopForHeader(problems);
  return entries;
}

void TContestEntryBuilder::Warn(const std::string& path, int line, std::string kind,
                                std::string text) {
  sink_.Report(TDiagnostic{path, line, TSeverity::kWarning, std::move(kind), std::move(text)});
}

// Each text starts with a blank and is empty without bounds, so messages can append it directly.
std::string TContestEntryBuilder::PeriodText() const {
  if (!fromText_.empty() && !untilText_.empty())
    return " from " + fromText_ + " to " + untilText_ + " UTC";
  if (!fromText_.empty()) return " from " + fromText_ + " UTC on";
  if (!untilText_.empty()) return " up to " + untilText_ + " UTC";
  return {};
}

}  // namespace kestrane
