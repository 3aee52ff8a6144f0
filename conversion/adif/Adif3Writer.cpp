// SPDX-License-Identifier: MIT
#include "Adif3Writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "Adif3Enumerations.h"
#include "AdifDateTime.h"
#include "AdifFreeText.h"
#include "AdifShortField.h"
#include "ByteWords.h"
#include "QuotedText.h"

namespace kestrane {

namespace {

// The free text before the header's first field; it must not begin with '<'.
constexpr std::string_view kHeaderText = "ADIF 3.1.4 written by Kestrane 1.0 from EDI contest logs";
static_assert(IsFreeText(kHeaderText));

constexpr std::string_view kNotALocator =
    "is not a Maidenhead locator of 4, 6 or 8 characters; GRIDSQUARE and DISTANCE left out";
constexpr std::string_view kNotMyLocator =
    "is not a Maidenhead locator of 4, 6 or 8 characters; MY_GRIDSQUARE and DISTANCE left out";
constexpr std::string_view kNoRecord = "QSO line without a value ADIF can take; no record written";

// Room for everything in a record but its ASCII texts and the log's fields:
// sixteen fields of at most 23 characters before the length, 20 digits, '>'
// and a value from the QSO of at most 20 characters, with room to spare for
// the moves of fixed size that copy the values.
constexpr std::size_t kFixedRoom = 1024;

char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Texts of a few characters: plain loops, where the library's searches
// would cost more in setting out than in searching.
std::string_view TrimBlanks(std::string_view text) {
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && text[first] == ' ') ++first;
  while (end > first && text[end - 1] == ' ') --end;
  return text.substr(first, end - first);
}

// An ADIF Integer: digits, with a '-' before them when minusAllowed.
bool IsInteger(std::string_view text, bool minusAllowed) {
  if (minusAllowed && text.starts_with('-')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

// Whether points, trimmed of blanks, are an ADIF Integer, minus allowed;
// trimmed is set to them. Points of digits alone, as nearly all are, are
// checked at once.
bool ArePointsInteger(const TFixedText<6>& points, std::string_view& trimmed) {
  if (!points.Empty() && TextBytesOutside<'0', '9'>(points) == 0) {
    trimmed = points.View();
    return true;
  }
  trimmed = TrimBlanks(points.View());
  return IsInteger(trimmed, true);
}

// The digits of each number from 0 to 99, two by two.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int k = 0; k < 100; ++k) {
    pairs[2 * k] = static_cast<char>('0' + k / 10);
    pairs[2 * k + 1] = static_cast<char>('0' + k % 10);
  }
  return pairs;
}();

// A distance's length and its digits. At most 20,016 km: the length is one
// digit. All five digits are made two by two, leading zeros included, and
// those of the km are copied.
char* PutKm(char* out, long km) {
  const auto value = static_cast<unsigned>(km);
  const unsigned hundreds = value / 100;
  int count;
  if constexpr (std::endian::native == std::endian::little) {
    // The digits are put together in a word, the first in its lowest byte,
    // and the leading zeros shifted out: made in memory, a byte and two
    // pairs read back as one word would stall the processor. The zeros are
    // counted without a branch, as a log's distances have three or four
    // digits in no order that could be foreseen; the last digit stays.
    std::uint16_t high, low;
    std::memcpy(&high, &kDigitPairs[2 * (hundreds % 100)], 2);
    std::memcpy(&low, &kDigitPairs[2 * (value % 100)], 2);
    const std::uint64_t digits = static_cast<std::uint64_t>('0' + hundreds / 100) |
                                 std::uint64_t{high} << 8 | std::uint64_t{low} << 24;
    const int zeros =
        std::countr_zero((digits ^ kByteOnes * '0') | std::uint64_t{1} << 32) / 8;
    count = 5 - zeros;
    const std::uint64_t kept = digits >> (8 * zeros);
    std::memcpy(out + 2, &kept, 8);
  } else {
    count = 1 + (value >= 10) + (value >= 100) + (value >= 1000) + (value >= 10000);
    char digits[16] = {};
    digits[0] = static_cast<char>('0' + hundreds / 100);
    std::memcpy(digits + 1, &kDigitPairs[2 * (hundreds % 100)], 2);
    std::memcpy(digits + 3, &kDigitPairs[2 * (value % 100)], 2);
    std::memcpy(out + 2, digits + 5 - count, 8);
  }
  out[0] = static_cast<char>('0' + count);
  out[1] = '>';
  return out + 2 + count;
}

// The parts of a record are put at out and return the end of what they
// added. Openings and values of a size known here are copied with a move or
// two, where a copy of a size known only when running would call memcpy.
template <std::size_t Size>
char* PutText(char* out, const char (&text)[Size]) {
  std::memcpy(out, text, Size - 1);
  return out + Size - 1;
}

// A length of 100 or more, which only a transliterated text can have.
char* PutLongLength(char* out, std::size_t length) {
  out = std::to_chars(out, out + 20, length).ptr;
  *out = '>';
  return out + 1;
}

// A value's length and the '>' after it.
inline char* PutLength(char* out, std::size_t length) {
  if (length < 10) {
    out[0] = static_cast<char>('0' + length);
    out[1] = '>';
    return out + 2;
  }
  if (length < 100) {
    out[0] = static_cast<char>('0' + length / 10);
    out[1] = static_cast<char>('0' + length % 10);
    out[2] = '>';
    return out + 3;
  }
  return PutLongLength(out, length);
}

// A value that is as a rule at most MaxSize characters long.
template <std::size_t MaxSize>
char* PutValue(char* out, std::string_view value) {
  if (value.size() <= MaxSize)
    CopyShortText<MaxSize>(out, value.data(), value.size());
  else
    std::memcpy(out, value.data(), value.size());
  return out + value.size();
}

// A field, " <NAME:" being opening, unless value is empty.
template <std::size_t MaxSize, std::size_t OpeningSize>
char* PutField(char* out, const char (&opening)[OpeningSize], std::string_view value) {
  if (value.empty()) return out;
  return PutValue<MaxSize>(PutLength(PutText(out, opening), value.size()), value);
}

// A field whose value is that of text or, trimmed or made ASCII, another:
// text's own value is copied with all of text's storage, of which only its
// size is kept.
template <std::size_t OpeningSize, std::size_t Capacity>
inline char* PutStoredField(char* out, const char (&opening)[OpeningSize],
                            const TFixedText<Capacity>& text, std::string_view value) {
  if (value.empty()) return out;
  out = PutLength(PutText(out, opening), value.size());
  if (value.data() != text.Storage()) return PutValue<Capacity>(out, value);
  std::memcpy(out, text.Storage(), Capacity);
  return out + value.size();
}

// The same with the value in capitals.
template <std::size_t OpeningSize, std::size_t Capacity>
inline char* PutStoredCapitals(char* out, const char (&opening)[OpeningSize],
                               const TFixedText<Capacity>& text, std::string_view value) {
  if (value.empty()) return out;
  out = PutLength(PutText(out, opening), value.size());
  if (value.data() == text.Storage()) return PutCapitals(out, text);
  return std::transform(value.begin(), value.end(), out, Capital);
}

// A field as the header has it, on a line of its own.
void WriteHeaderField(TTextWriter& out, std::string_view name, std::string_view value) {
  std::string line = "<";
  line.append(name);
  line += ':';
  line.append(std::to_string(value.size()));
  line += '>';
  line.append(value);
  out.WriteLine(line);
}

}  // namespace

TAdif3Writer::TShortField TAdif3Writer::ShortField(const char (&opening)[8],
                                                   std::string_view value) {
  char text[kFixedRoom];
  const std::size_t size = static_cast<std::size_t>(PutField<8>(text, opening, value) - text);
  TShortField field;
  field.Size = std::min(size, field.Text.size());
  std::memcpy(field.Text.data(), text, field.Size);
  return field;
}

char* TAdif3Writer::PutShortField(char* out, const TShortField& field) {
  std::memcpy(out, field.Text.data(), field.Text.size());
  return out + field.Size;
}

TAdif3Writer::TAdif3Writer(TTextWriter& out, std::chrono::sys_seconds created,
                           std::span<char> room)
    : out_(out), distances_(room.size() >= kRoomBytes ? room : std::span<char>()) {
  // The distances take the room's first kTablesBytes, the kilometres the rest.
  static_assert(TStationDistances::kTablesBytes % alignof(std::int32_t) == 0);
  if (room.size() < kRoomBytes) ownKm_.resize(kMaxQsos);
  km_ = ownKm_.empty()
            ? reinterpret_cast<std::int32_t*>(room.data() + TStationDistances::kTablesBytes)
            : ownKm_.data();
  out_.WriteLine(kHeaderText);
  const TAdifTimestamp timestamp = AdifTimestamp(created);
  WriteHeaderField(out_, "ADIF_VER", "3.1.4");
  WriteHeaderField(out_, "PROGRAMID", "Kestrane");
  WriteHeaderField(out_, "PROGRAMVERSION", "1.0");
  WriteHeaderField(out_, "CREATED_TIMESTAMP", {timestamp.data(), timestamp.size()});
  out_.WriteLine("<EOH>");
}

void TAdif3Writer::WriteLog(const TContestLog& log, TFileDiagnostics& warnings) {
  SetLog(log, warnings);
  if (stationLocated_) WorkOutDistances(log);
  const std::size_t room = kFixedRoom + stationFields_.size();
  for (int number = 1; number <= log.QsoCount; ++number) {
    const TQsoEntry& qso = log.Qsos[number];
    const std::int32_t km = km_[number - 1];
    char* const space = out_.Space(room);
    if (char* const end = space ? PutPlainRecord(space, qso, km) : nullptr)
      out_.Commit(end);
    else
      WriteQso(qso, km, warnings);
  }
}

void TAdif3Writer::WorkOutDistances(const TContestLog& log) {
  if (log.QsoCount > 0)
    distances_.WholeKm({&log.Qsos[1], static_cast<std::size_t>(log.QsoCount)}, km_);
}

void TAdif3Writer::SetLog(const TContestLog& log, TFileDiagnostics& warnings) {
  const std::string_view band = log.Band.View();
  const bool knownBand = IsAdif3Band(band);
  // "?" stands for a PBand= line left empty: the band is unknown, not wrong.
  if (!knownBand && !band.empty() && band != "?")
    Warn(warnings, 0, "adif3-band", "band", band, "is not an ADIF band; BAND left out");
  bandField_ = ShortField(" <BAND:", knownBand ? band : std::string_view());

  const std::string contest(Ascii(log.ContestName.View(), 0, warnings));
  std::string stationCall(Ascii(log.StationCall.View(), 0, warnings));
  std::transform(stationCall.begin(), stationCall.end(), stationCall.begin(), Capital);

  const std::string_view locator = log.StationLocator.View();
  const std::optional<TGeoPoint> stationCentre = LocatorCentre(locator);
  stationLocated_ = stationCentre.has_value();
  if (stationLocated_) distances_.SetStation(*stationCentre);
  std::string stationLocator;
  if (stationLocated_) {
    std::transform(locator.begin(), locator.end(), std::back_inserter(stationLocator), Capital);
  } else if (!locator.empty()) {
    Warn(warnings, 0, "adif3-my-locator", "PWWLo= locator", locator, kNotMyLocator);
  }

  stationFields_.resize(kFixedRoom + contest.size() + stationCall.size());
  char* out = stationFields_.data();
  out = PutField<8>(out, " <MY_GRIDSQUARE:", stationLocator);
  out = PutField<14>(out, " <STATION_CALLSIGN:", stationCall);
  out = PutField<32>(out, " <CONTEST_ID:", contest);
  stationFieldsSize_ = static_cast<std::size_t>(out - stationFields_.data());
  stationFields_.resize(std::max(stationFieldsSize_, kStationFieldsCopy));
}

char* TAdif3Writer::PutStationFields(char* out) const {
  // As a rule with one copy of a size known here, of which only the
  // fields' own characters are kept.
  if (stationFieldsSize_ <= kStationFieldsCopy)
    std::memcpy(out, stationFields_.data(), kStationFieldsCopy);
  else
    std::memcpy(out, stationFields_.data(), stationFieldsSize_);
  return out + stationFieldsSize_;
}

inline char* TAdif3Writer::PutPlainRecord(char* out, const TQsoEntry& qso, std::int32_t km) {
  // Every condition is tested, with no early way out: nearly every QSO
  // meets them all.
  const std::uint64_t outside =
      TextBytesOutside<'0', '9'>(qso.Points) | TextBytesOutside<' ', '~'>(qso.Call) |
      TextPairBytesOutside<'!', '~'>(qso.SentRst, qso.RcvdRst) |
      (qso.RcvdExchange.Empty() ? 0 : TextBytesOutside<' ', '~'>(qso.RcvdExchange)) |
      TextPairBytesOutside<'0', '9'>(qso.SentNr, qso.RcvdNr);
  const bool anyEmpty = qso.Call.Empty() | qso.SentRst.Empty() | qso.RcvdRst.Empty() |
                        qso.SentNr.Empty() | qso.RcvdNr.Empty() | qso.Points.Empty();
  if ((outside != 0) | anyEmpty | !stationLocated_ | (km < 0) ||
      !IsAdifTime(qso.QsoTime.View()) || !IsDate(qso.QsoDate))
    return nullptr;

  out = PutLength(PutText(out, "<CALL:"), qso.Call.Size());
  out = PutCapitals(out, qso.Call);
  out = PutText(out, " <QSO_DATE:8>");
  std::memcpy(out, qso.QsoDate.Storage(), 8);
  out = PutText(out + 8, " <TIME_ON:4>");
  std::memcpy(out, qso.QsoTime.Storage(), 4);
  out = PutShortField(out + 4, bandField_);
  out = PutShortField(out, ModeField(qso.Mode));
  out = PutShortTextField(out, " <RST_SENT:0>", qso.SentRst);
  out = PutShortTextField(out, " <STX:0>", qso.SentNr);
  out = PutShortTextField(out, " <RST_RCVD:0>", qso.RcvdRst);
  out = PutShortTextField(out, " <SRX:0>", qso.RcvdNr);
  out = PutStoredField(out, " <SRX_STRING:", qso.RcvdExchange, qso.RcvdExchange.View());
  out = PutOpeningWithLength(out, " <GRIDSQUARE:0>", qso.Locator.Size());
  out = PutCapitals(out, qso.Locator);
  out = PutStationFields(out);
  out = PutKm(PutText(out, " <DISTANCE:"), km);
  out = PutShortTextField(out, " <APP_KESTRANE_QSO_PTS:0>", qso.Points);
  return PutText(out, " <EOR>\r\n");
}

void TAdif3Writer::WriteQso(const TQsoEntry& qso, std::int32_t km, TFileDiagnostics& warnings) {
  // Nearly always a QSO's texts are ASCII already, and its reports hold no
  // blank to trim, which is checked for all at once: they are then written
  // from the QSO itself, taking no more than their capacities. Otherwise
  // they are made so first.
  const std::uint64_t outside =
      TextBytesOutside<' ', '~'>(qso.Call) |
      TextPairBytesOutside<'!', '~'>(qso.SentRst, qso.RcvdRst) |
      (qso.RcvdExchange.Empty() ? 0 : TextBytesOutside<' ', '~'>(qso.RcvdExchange));
  TQsoTexts made;
  const TQsoTexts* texts = nullptr;
  if (outside != 0) {
    made = AsciiTexts(qso);
    texts = &made;
  }

  // The record is put together in the output buffer itself, unless its rest
  // is too small.
  const std::size_t room = kFixedRoom + stationFields_.size() + (texts ? texts->Size : 0);
  if (char* space = out_.Space(room)) {
    out_.Commit(PutRecord(space, qso, km, texts, warnings));
    return;
  }
  if (record_.size() < room) record_.resize(room);
  const char* end = PutRecord(record_.data(), qso, km, texts, warnings);
  out_.Write({record_.data(), static_cast<std::size_t>(end - record_.data())});
}

TAdif3Writer::TQsoTexts TAdif3Writer::AsciiTexts(const TQsoEntry& qso) {
  TQsoTexts texts;
  texts.Values = {qso.Call.View(), TrimBlanks(qso.SentRst.View()),
                  TrimBlanks(qso.RcvdRst.View()), qso.RcvdExchange.View()};
  for (std::size_t k = 0; k < kTextCount; ++k) {
    if (!IsPrintableAscii(texts.Values[k])) {
      texts.Values[k] = transliterators_[k].Transliterate(texts.Values[k]);
      texts.Changed[k] = true;
    }
    texts.Size += texts.Values[k].size();
  }
  return texts;
}

char* TAdif3Writer::PutRecord(char* out, const TQsoEntry& qso, std::int32_t km,
                              const TQsoTexts* texts, TFileDiagnostics& warnings) {
  // The ASCII form of each text: the QSO's own unless texts were made.
  const auto text = [&](TTextIndex k, std::string_view own) {
    if (!texts) return own;
    if (texts->Changed[k]) WarnAscii(warnings, qso.LineNumber, texts->Values[k]);
    return texts->Values[k];
  };
  // Each field has a blank before it but the first. That is nearly always
  // the call, written without; a record without a call loses its first
  // blank at the end.
  char* const start = out;
  const int line = qso.LineNumber;
  out = PutStoredCapitals(out, "<CALL:", qso.Call, text(kCall, qso.Call.View()));

  if (IsDate(qso.QsoDate)) {
    out = PutText(out, " <QSO_DATE:8>");
    std::memcpy(out, qso.QsoDate.Storage(), 8);
    out += 8;
  } else if (!qso.QsoDate.Empty()) {
    Warn(warnings, line, "adif3-date", "QSO date", qso.QsoDate.View(),
         "is not a real date; QSO_DATE left out");
  }

  const std::string_view time = qso.QsoTime.View();
  if (IsAdifTime(time)) {
    out = PutText(out, " <TIME_ON:4>");
    std::memcpy(out, qso.QsoTime.Storage(), 4);
    out += 4;
  } else if (!time.empty()) {
    Warn(warnings, line, "adif3-time", "QSO time", time,
         "is not a real time HHMM; TIME_ON left out");
  }

  out = PutShortField(out, bandField_);
  out = PutShortField(out, ModeField(qso.Mode));

  // Sent and received alternate as in the ADIF 1.00 records. A serial
  // number is digits alone; both are checked at once.
  const std::uint64_t serialsOutside = TextPairBytesOutside<'0', '9'>(qso.SentNr, qso.RcvdNr);
  out = PutStoredField(out, " <RST_SENT:", qso.SentRst, text(kSentRst, qso.SentRst.View()));
  if (!qso.SentNr.Empty() && (serialsOutside & 0xFFFFFFFF) == 0)
    out = PutStoredField(out, " <STX:", qso.SentNr, qso.SentNr.View());
  else if (!qso.SentNr.Empty())
    Warn(warnings, line, "adif3-serial", "serial number", qso.SentNr.View(),
         "is not a non-negative integer; STX left out");
  out = PutStoredField(out, " <RST_RCVD:", qso.RcvdRst, text(kRcvdRst, qso.RcvdRst.View()));
  if (!qso.RcvdNr.Empty() && serialsOutside >> 32 == 0)
    out = PutStoredField(out, " <SRX:", qso.RcvdNr, qso.RcvdNr.View());
  else if (!qso.RcvdNr.Empty())
    Warn(warnings, line, "adif3-serial", "serial number", qso.RcvdNr.View(),
         "is not a non-negative integer; SRX left out");
  out = PutStoredField(out, " <SRX_STRING:", qso.RcvdExchange,
                       text(kExchange, qso.RcvdExchange.View()));

  const std::string_view locator = qso.Locator.View();
  TLocatorSquares squares;
  const bool located = stationLocated_ ? km >= 0 : LocatorSquares(qso.Locator, squares);
  if (located)
    out = PutStoredCapitals(out, " <GRIDSQUARE:", qso.Locator, locator);
  else if (!locator.empty())
    Warn(warnings, line, "adif3-locator", "locator", locator, kNotALocator);
  out = PutStationFields(out);

  if (located && stationLocated_) out = PutKm(PutText(out, " <DISTANCE:"), km);

  std::string_view points;
  if (ArePointsInteger(qso.Points, points))
    out = PutStoredField(out, " <APP_KESTRANE_QSO_PTS:", qso.Points, points);
  else if (!points.empty())
    Warn(warnings, line, "adif3-points", "QSO points", qso.Points.View(),
         "are not an integer; APP_KESTRANE_QSO_PTS left out");

  // A record of the log's fields alone would tell nothing of a QSO, and a
  // bare <EOR> is dropped by readers: the line gives a warning instead.
  if (static_cast<std::size_t>(out - start) == bandField_.Size + stationFieldsSize_) {
    warnings.Warn(line, "adif3-record", [](std::string& text) { text.append(kNoRecord); });
    return start;
  }
  out = PutText(out, " <EOR>\r\n");
  if (*start == ' ') {
    std::memmove(start, start + 1, static_cast<std::size_t>(out - start - 1));
    --out;
  }
  return out;
}

const TAdif3Writer::TShortField& TAdif3Writer::ModeField(const TFixedText<6>& mode) {
  static_assert(sizeof mode == 7 && std::is_trivially_copyable_v<TFixedText<6>>);
  const std::uint64_t key =
      LoadBytes<7>(reinterpret_cast<const char*>(&mode)) | std::uint64_t{1} << 63;
  static_assert(std::has_single_bit(kModesKept));
  constexpr int kPlaceBits = std::countr_zero(kModesKept);
  TModeField& place = modeFields_[(key * 0x9E3779B97F4A7C15) >> (64 - kPlaceBits)];
  if (place.Key != key) place = {key, ShortField(" <MODE:", Adif3Mode(mode.View()))};
  return place.Field;
}

bool TAdif3Writer::IsDate(const TFixedText<8>& date) {
  if (date.Size() != 8) return false;
  std::uint64_t key;
  std::memcpy(&key, date.Storage(), 8);
  if (realDate_ == key) return true;
  if (!IsAdifDate(date.View())) return false;
  realDate_ = key;
  return true;
}

std::string_view TAdif3Writer::Ascii(std::string_view value, int line,
                                     TFileDiagnostics& warnings) {
  if (IsPrintableAscii(value)) return value;
  const std::string_view ascii = transliterators_[0].Transliterate(value);
  WarnAscii(warnings, line, ascii);
  return ascii;
}

void TAdif3Writer::WarnAscii(TFileDiagnostics& warnings, int line, std::string_view ascii) {
  warnings.Warn(line, "adif3-ascii", [&](std::string& text) {
    text.append("text that is not plain ASCII written as ");
    AppendQuoted(text, ascii);
    text.append(
        " (letters transliterated; bytes that are not UTF-8 and control characters as '?')");
  });
}

void TAdif3Writer::Warn(TFileDiagnostics& warnings, int line, std::string_view kind,
                        std::string_view what, std::string_view value,
                        std::string_view text) {
  warnings.Warn(line, kind, [&](std::string& out) {
    out.append(what);
    out.append(" ");
    AppendQuoted(out, value);
    out.append(" ");
    out.append(text);
  });
}

}  // namespace kestrane
