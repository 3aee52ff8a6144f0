// SPDX-License-Identifier: MIT
#include "EntryHeader.h"

#include <algorithm>
#include <optional>

#include "AdifDateTime.h"
#include "AdifToEdiError.h"
#include "AsciiText.h"
#include "Maidenhead.h"
#include "QuotedText.h"

namespace kestrane {

namespace {

// CQSOs= to CODXC=, the last lines of the header.
constexpr std::size_t kFirstClaimed = HeaderIndex("CQSOs=");

// PWWLo is brought to this length: longer locators are cut to it and shorter ones are reported.
constexpr std::size_t kLocatorSize = 6;

// Drops the key's last character, its '=', for messages: "PCall=" becomes "PCall".
std::string KeyName(std::size_t index) {
  const std::string_view key = kEdiHeaderKeys[index];
  return std::string(key.substr(0, key.size() - 1));
}

// Letters, digits and '/', with a letter and a digit among them.
bool IsCallSign(std::string_view call) {
  // Small letters fail the test below, so the caller has to turn the call into capitals first.
  // "SM5XYZ/P" passes; "SM/XYZ" has no digit and does not.
  if (call.size() < 3) return false;
  bool letter = false, digit = false;
  for (const char c : call) {
    if (c >= 'A' && c <= 'Z')
      letter = true;
    else if (c >= '0' && c <= '9')
      digit = true;
    else if (c != '/')
      return false;
  }
  return letter && digit;
}

bool IsContestDate(std::string_view date) {
  // Two dates of 8 characters and the ';' between them make 17. Both being YYYYMMDD, comparing
  // them as text orders them by day, and a contest of a single day may name it twice.
  if (date.size() != 17 || date[8] != ';') return false;
  const std::string_view first = date.substr(0, 8), last = date.substr(9);
  return IsAdifDate(first) && IsAdifDate(last) && first <= last;
}

}  // namespace

std::vector<TEdiSetting> ParseEdiSettings(const std::vector<std::string>& settings) {
  std::vector<TEdiSetting> parsed;
  std::vector<std::string> wrong;
  for (const std::string& setting : settings) {
    const std::size_t equals = setting.find('=');
    // Without a '=' this takes in the whole setting, but the npos test below then leaves index
    // empty, so a bare key is still reported as wrong.
    const std::string_view key = TrimBlanks(std::string_view(setting).substr(0, equals));
    const std::optional<std::size_t> index =
        equals == std::string::npos ? std::nullopt : EdiHeaderIndex(key);
    if (!index) {
      // Mistakes are gathered instead of stopping at the first, so that the user sees them all in
      // one error after the loop.
      wrong.push_back(Quoted(setting) + " is not KEY=VALUE with KEY an EDI header key");
      continue;
    }
    // The claimed-score keys run from kFirstClaimed to the end of the header, so one comparison
    // covers them.
    if (*index == kBandKey || *index >= kFirstClaimed) {
      wrong.push_back(Quoted(setting) + ": " + KeyName(*index) +
                      " is worked out from the QSOs and cannot be set");
      continue;
    }
    // Only the first '=' divides key and value, so "TName=A=B" gives the value "A=B". An empty
    // value is kept too, and later clears what an earlier log held.
    const std::string value(TrimBlanks(std::string_view(setting).substr(equals + 1)));
    // Leaves one setting at most per key, the latest.
    std::erase_if(parsed, [&](const TEdiSetting& earlier) { return earlier.Index == *index; });
    parsed.push_back({*index, value});
  }
  if (!wrong.empty()) {
    std::string text = "setting ";
    for (std::size_t k = 0; k < wrong.size(); ++k) text += (k > 0 ? "; " : "") + wrong[k];
    StopAdifToEdi({}, 0, "edi-setting", std::move(text));
  }
  return parsed;
}

void ResolveEdiHeader(TEdiHeaderValues& header, const TEdiHeaderValues& base,
                      const std::vector<TEdiSetting>& settings, const TQsoHeaderValues& qsos,
                      std::vector<std::string>& problems) {
  header = base;
  header[kContestDateKey].clear();  // an earlier log's contest date is not this one's
  // Must follow the clearing of the contest date, or a date given by a setting would be lost with
  // the old one.
  for (const TEdiSetting& setting : settings) header[setting.Index] = setting.Value;
  // After this a value of nothing but blanks counts as empty, so the QSOs' value can take its
  // place below.
  for (std::string& value : header) value = std::string(TrimBlanks(value));

  // Each of the four values the contest needs, and where it came from when
  // it is not valid.
  const auto fromQsos = [&](std::size_t index, const std::string& value) {
    if (header[index].empty()) header[index] = value;
  };
  // Noted before fromQsos fills the gap, as afterwards nothing tells a given call from one of the
  // QSOs; the message needs to know.
  const bool callGiven = !header[kStationCallKey].empty();
  fromQsos(kStationCallKey, qsos.StationCall);
  // IsCallSign accepts capitals only, so this comes before it.
  header[kStationCallKey] = AsciiCapitals(header[kStationCallKey]);
  if (header[kStationCallKey].empty())
    problems.push_back("PCall (the QSOs name no STATION_CALLSIGN or OPERATOR)");
  else if (!IsCallSign(header[kStationCallKey]))
    problems.push_back("PCall (" + Quoted(header[kStationCallKey]) + (callGiven ? "" : " of the QSOs") +
                       " is not a call sign)");

  const bool locatorGiven = !header[kStationLocatorKey].empty();
  fromQsos(kStationLocatorKey, qsos.MyLocator);
  std::string locator = AsciiCapitals(header[kStationLocatorKey]);
  // Only a text that is a locator as a whole is cut, "JO89WA12" to "JO89WA" for instance. A wrong
  // long text keeps its length and so fails the size test below, instead of passing by its first
  // six characters.
  if (locator.size() > kLocatorSize && IsLocator(locator)) locator.resize(kLocatorSize);
  if (locator.empty())
    problems.push_back("PWWLo (the QSOs name no MY_GRIDSQUARE)");
  else if (locator.size() != kLocatorSize || !IsLocator(locator))
    problems.push_back("PWWLo (" + Quoted(header[kStationLocatorKey]) +
                       (locatorGiven ? "" : ", MY_GRIDSQUARE of the QSOs,") +
                       " is not a locator of 6 characters)");
  // Stored only after the checks, because the message above quotes the locator as it was given,
  // not in capitals.
  header[kStationLocatorKey] = locator;

  fromQsos(kContestNameKey, qsos.ContestId);
  if (header[kContestNameKey].empty()) problems.push_back("TName (the QSOs name no CONTEST_ID)");

  if (header[kContestDateKey].empty()) {
    // The QSOs' dates do not go through IsContestDate, so the caller has to supply both, as
    // YYYYMMDD and in order.
    header[kContestDateKey] = qsos.FirstDate + ";" + qsos.LastDate;
  } else if (!IsContestDate(header[kContestDateKey])) {
    problems.push_back("TDate (" + Quoted(header[kContestDateKey]) +
                       " is not the first and last day as YYYYMMDD;YYYYMMDD)");
  }
}

// Never returns, so call it only once problems holds something.
void StopForHeader(const std::vector<std::string>& problems) {
  std::string text = "the EDI header needs ";
  for (std::size_t k = 0; k < problems.size(); ++k) {
    // Joins three problems as "a, b and c", and two as "a and b".
    if (k > 0) text += k + 1 == problems.size() ? " and " : ", ";
    text += problems[k];
  }
  text +=
      ": give each with --set KEY=VALUE (--set PCall=SM5XYZ), or take the header of an "
      "earlier log with --header LOG.edi";
  StopAdifToEdi({}, 0, "edi-header", std::move(text));
}

}  // namespace kestrane
