// SPDX-License-Identifier: MIT
#include "Adif3File.h"

#include <algorithm>
#include <array>

#include "FuzzCheck.h"

namespace kestrane::fuzz {

namespace {

// Walks an ADIF 3 output from front to back and holds it against tables and rules kept here.
// CheckAdif3File strips the fixed header, cuts the rest at each CR LF and hands the lines to
// CheckRecord, which peels fields off the front of its view and passes each value to CheckValue. A
// field is known throughout by its index in kFields, which serves the order check, the table of
// seen fields and the constants below. The order of the checks matters: later steps cut and index
// text by what earlier ones established.
constexpr std::string_view kHeader =
    "ADIF 3.1.4 written by Kestrane 1.0 from EDI contest logs\r\n<ADIF_VER:5>3.1.4\r\n"
    "<PROGRAMID:8>Kestrane\r\n<PROGRAMVERSION:3>1.0\r\n"
    "<CREATED_TIMESTAMP:15>19700101 000000\r\n<EOH>\r\n";

// ADIF 3.1.4's Band enumeration.
constexpr std::array<std::string_view, 33> kBands{
    "2190m", "630m", "560m", "160m", "80m",  "60m",    "40m", "30m",   "20m",
    "17m",   "15m",  "12m",  "10m",  "8m",   "6m",     "5m",  "4m",    "2m",
    "1.25m", "70cm", "33cm", "23cm", "13cm", "9cm",    "6cm", "3cm",   "1.25cm",
    "6mm",   "4mm",  "2.5mm", "2mm", "1mm",  "submm"};

// ADIF 3.1.4's Mode enumeration, without the values only to be imported.
constexpr std::array<std::string_view, 45> kModes{
    "AM",     "ARDOP", "ATV",    "CHIP",  "CLO",    "CONTESTI", "CW",     "DIGITALVOICE",
    "DOMINO", "DYNAMIC", "FAX",  "FM",    "FSK441", "FT8",      "HELL",   "ISCAT",
    "JT4",    "JT9",   "JT44",   "JT65",  "MFSK",   "MSK144",   "MT63",   "OLIVIA",
    "OPERA",  "PAC",   "PAX",    "PKT",   "PSK",    "PSK2K",    "Q15",    "QRA64",
    "ROS",    "RTTY",  "RTTYM",  "SSB",   "SSTV",   "T10",      "THOR",   "THRB",
    "TOR",    "V4",    "VOI",    "WINMOR", "WSPR"};

// The fields the converter writes, in the order of a record.
constexpr std::array<std::string_view, 16> kFields{
    "CALL",       "QSO_DATE",     "TIME_ON",          "BAND",       "MODE",     "RST_SENT",
    "STX",        "RST_RCVD",     "SRX",              "SRX_STRING", "GRIDSQUARE",
    "MY_GRIDSQUARE", "STATION_CALLSIGN", "CONTEST_ID", "DISTANCE", "APP_KESTRANE_QSO_PTS"};

// Positions in kFields, counted from 0, that must move with it: a field inserted before BAND
// shifts all five.
constexpr std::size_t kBand = 3;
constexpr std::size_t kGridSquare = 10;
constexpr std::size_t kMyGridSquare = 11;
constexpr std::size_t kContestId = 13;
constexpr std::size_t kDistance = 14;

// Half the earth's circumference on a sphere of 6371 km: no two places lie
// farther apart.
constexpr unsigned long kFarthestKm = 20015;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// ADIF compares enumeration values without regard to case.
bool InEnumeration(std::string_view value, const auto& values) {
  // The sizes are compared first because std::equal reads as many characters of value as name has.
  // "20M" matches "20m"; "2" matches nothing.
  return std::any_of(values.begin(), values.end(), [&](std::string_view name) {
    return name.size() == value.size() &&
           std::equal(name.begin(), name.end(), value.begin(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
  });
}

bool AllDigits(std::string_view text) {
  // An empty text needs its own test, since the search finds no wrong character in it either.
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Takes digits only and does not test for overflow, so callers bound the length first; the longest
// they pass is five digits.
unsigned long Number(std::string_view digits) {
  unsigned long value = 0;
  for (const char digit : digits) value = value * 10 + static_cast<unsigned long>(digit - '0');
  return value;
}

// YYYYMMDD, a day of the Gregorian calendar in 1930 or later.
bool IsRealDate(std::string_view date) {
  // Must come first: the cuts below need eight characters, and Number needs digits.
  if (date.size() != 8 || !AllDigits(date)) return false;
  const unsigned long year = Number(date.substr(0, 4));
  const unsigned long month = Number(date.substr(4, 2));
  const unsigned long day = Number(date.substr(6, 2));
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  constexpr unsigned long kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month's range is tested before it indexes kDays, as month 0 would wrap around. 20240229
  // passes with 28 + 1 days; 20230229 fails.
  return year >= 1930 && month >= 1 && month <= 12 && day >= 1 &&
         day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// HHMM or HHMMSS of a 24-hour clock.
bool IsRealTime(std::string_view time) {
  if ((time.size() != 4 && time.size() != 6) || !AllDigits(time)) return false;
  // The seconds are cut out only when there are six digits. "2359" passes, "2400" fails on its
  // hour, and a leap second's 60 is refused.
  return Number(time.substr(0, 2)) < 24 && Number(time.substr(2, 2)) < 60 &&
         (time.size() == 4 || Number(time.substr(4, 2)) < 60);
}

// A Maidenhead locator of 4, 6 or 8 characters in capitals: field letters A
// to R, square digits, subsquare letters A to X, extended square digits.
bool IsLocatorInCapitals(std::string_view locator) {
  const auto in = [](char c, char first, char last) { return c >= first && c <= last; };
  const std::size_t size = locator.size();
  if (size != 4 && size != 6 && size != 8) return false;
  for (std::size_t k = 0; k < size; ++k) {
    // The position alone picks the range, pair by pair: JO62QM passes, JO62qm fails at index 4.
    const bool ok = k < 2   ? in(locator[k], 'A', 'R')
                    : k < 4 ? in(locator[k], '0', '9')
                    : k < 6 ? in(locator[k], 'A', 'X')
                            : in(locator[k], '0', '9');
    if (!ok) return false;
  }
  return true;
}

bool HasSmallLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Checks the value of the field at index in kFields.
void CheckValue(std::size_t field, std::string_view value) {
  const std::string_view name = kFields[field];
  // Fields without a branch here, such as RST_SENT, SRX_STRING and CONTEST_ID, have no rule beyond
  // those CheckRecord applies to every field. In the points, a lone '-' fails, because nothing is
  // left for AllDigits.
  if (name == "CALL" || name == "STATION_CALLSIGN")
    Check(!HasSmallLetter(value), "a call not in capitals", value);
  else if (name == "QSO_DATE")
    Check(IsRealDate(value), "QSO_DATE not a real date", value);
  else if (name == "TIME_ON")
    Check(IsRealTime(value), "TIME_ON not a real time", value);
  else if (name == "BAND")
    Check(InEnumeration(value, kBands), "BAND not an ADIF band", value);
  else if (name == "MODE")
    Check(InEnumeration(value, kModes), "MODE not an ADIF mode", value);
  else if (name == "STX" || name == "SRX" || name == "DISTANCE")
    Check(AllDigits(value), "not a non-negative integer", value);
  else if (name == "GRIDSQUARE" || name == "MY_GRIDSQUARE")
    Check(IsLocatorInCapitals(value), "not a locator in capitals", value);
  else if (name == "APP_KESTRANE_QSO_PTS")
    Check(AllDigits(value.starts_with('-') ? value.substr(1) : value),
          "QSO points not an integer", value);
  // A second test on top of the digits above. The size is looked at first, so Number gets five
  // digits at most: 20015 passes, 20016 does not.
  if (name == "DISTANCE")
    Check(value.size() <= 5 && Number(value) <= kFarthestKm, "DISTANCE beyond the earth", value);
}

// Checks one record line, without its CR LF.
void CheckRecord(std::string_view line) {
  // Bytes above 127 fail whether char is signed or not: they are either negative or above 126. A
  // lone CR or LF inside the line fails here too.
  Check(std::all_of(line.begin(), line.end(), [](char c) { return c >= 32 && c <= 126; }),
        "ADIF 3 byte not printable ASCII", line);
  std::array<bool, kFields.size()> seen{};
  std::size_t last = 0;
  // The rest of the line must be exactly <EOR>, so text after it fails as a field, and a line that
  // runs out without it fails the test for '<'.
  while (line != "<EOR>") {
    Check(line.starts_with('<'), "ADIF 3 field expected", line);
    const std::size_t colon = line.find(':');
    const std::size_t close = line.find('>');
    Check(colon != std::string_view::npos && close != std::string_view::npos && colon < close,
          "ADIF 3 field without a length", line);
    const std::string_view name = line.substr(1, colon - 1);
    const auto known = std::find(kFields.begin(), kFields.end(), name);
    Check(known != kFields.end(), "ADIF 3 field not one we write", name);
    const auto field = static_cast<std::size_t>(known - kFields.begin());
    // last starts at 0, so CALL may come first; >= lets a repeated index through, which seen then
    // catches.
    Check(!seen[field] && field >= last, "ADIF 3 field twice or out of order", name);
    seen[field] = true;
    last = field;
    const std::string_view digits = line.substr(colon + 1, close - colon - 1);
    // Allows 1 to 9999. Without a leading zero the length cannot be 0, which is what refuses empty
    // values.
    Check(AllDigits(digits) && digits.size() <= 4 && digits[0] != '0',
          "ADIF 3 length not a positive plain number", digits);
    const std::size_t length = Number(digits);
    line.remove_prefix(close + 1);
    // A space must follow the value, hence < and not <=. In "<BAND:3>20m <EOR>" the rest is "20m
    // <EOR>" and index 3 is the space; a length of 2 would meet 'm' instead.
    Check(length < line.size() && line[length] == ' ', "ADIF 3 length not its value's", name);
    CheckValue(field, line.substr(0, length));
    line.remove_prefix(length + 1);
  }
  Check(seen[kDistance] == (seen[kGridSquare] && seen[kMyGridSquare]),
        "DISTANCE without both locators, or both without it");
  // BAND and the log's fields of MY_GRIDSQUARE to CONTEST_ID alone tell
  // nothing of a QSO.
  bool own = false;
  // Counts indexes 0 to 10 except BAND, and 14 and 15. A record of BAND and CONTEST_ID alone
  // therefore fails.
  for (std::size_t field = 0; field < kFields.size(); ++field)
    own |= seen[field] && field != kBand && (field < kMyGridSquare || field > kContestId);
  Check(own, "an ADIF 3 record without a value of its QSO", line);
}

}  // namespace

void CheckAdif3File(std::string_view text, std::size_t records) {
  Check(text.starts_with(kHeader), "ADIF 3 header");
  text.remove_prefix(kHeader.size());
  std::size_t found = 0;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    // Tested before the cut, as npos would make the removal below run past the end.
    Check(end != std::string_view::npos, "ADIF 3 output does not end in CR LF");
    CheckRecord(text.substr(0, end));
    text.remove_prefix(end + 2);
    ++found;
  }
  // A header with nothing after it is a whole file of 0 records.
  Check(found == records, "ADIF 3 records differ from the QSOs");
}

}  // namespace kestrane::fuzz
