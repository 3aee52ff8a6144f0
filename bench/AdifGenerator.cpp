// SPDX-License-Identifier: MIT
#include "AdifGenerator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace kestrane::bench {

namespace {

namespace chrono = std::chrono;

// Makes up ADIF text from a seeded random source, either a logbook of several years or the log of
// one contest. A logbook is first planned as bare times with contest, band and mode, then sorted
// by time and written QSO by QSO; a contest log is written directly. Both append to text_ through
// Field and EndRecord, which read separator_ and lineEnd_, so these two must be set before the
// first field. Times are seconds since 1970 until printed. The draws share one random_, so an
// added or moved draw changes what follows it.
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kDay = 24 * 60 * kMinute;
// The years are inclusive and must take in the start of kLogbookContest, or PlanContests throws.
constexpr int kFirstYear = 2019;
constexpr int kLastYear = 2025;

std::int64_t SecondOf(chrono::sys_days day) {
  return chrono::duration_cast<chrono::seconds>(day.time_since_epoch()).count();
}

// The nth (1 for the first) given weekday of a month, at minute of the day.
std::int64_t NthWeekday(int year, unsigned month, chrono::weekday weekday, unsigned nth,
                        int minute) {
  // The first Saturday of September 2024 is the 7th; with minute 840 the result is 14:00 that day,
  // the From of kLogbookContest.
  const chrono::sys_days day{chrono::year{year} / chrono::month{month} / weekday[nth]};
  return SecondOf(day) + minute * kMinute;
}

// "YYYYMMDD" and "HHMMSS" of a second since 1970.
std::string DateText(std::int64_t second) {
  const chrono::year_month_day day{
      chrono::floor<chrono::days>(chrono::sys_seconds{chrono::seconds{second}})};
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

std::string TimeText(std::int64_t second, bool withSeconds) {
  // The second modulo lifts a negative remainder into the day: -1 gives 86399, printed as 235959.
  const std::int64_t inDay = (second % kDay + kDay) % kDay;
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%02d", static_cast<int>(inDay / 3600),
                static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60));
  return std::string(text, withSeconds ? 6 : 4);
}

std::string Decimal(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Report(int db) {
  char text[8];
  std::snprintf(text, sizeof text, "%+03d", db);
  return text;
}

std::string Serial(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", number);
  return text;
}

std::string Capitals(std::string_view text) {
  std::string capitals(text);
  for (char& c : capitals)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return capitals;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// A locator anywhere on the earth, for the DX of the HF bands.
std::string AnyLocator(TRandom& random) {
  std::string locator;
  locator.push_back(static_cast<char>('A' + random.Below(18)));
  locator.push_back(static_cast<char>('A' + random.Below(18)));
  locator.push_back(static_cast<char>('0' + random.Below(10)));
  locator.push_back(static_cast<char>('0' + random.Below(10)));
  return locator;
}

// The prefix of a call: up to its first digit, with the digit.
std::string_view Prefix(std::string_view call) {
  // Starting at 1 keeps a leading digit from ending the prefix: a call beginning 9A1 gives 9A1,
  // not 9. A call without a later digit is returned whole.
  std::size_t digit = 1;
  while (digit < call.size() && (call[digit] < '0' || call[digit] > '9')) ++digit;
  return call.substr(0, std::min(call.size(), digit + 1));
}

// Names of operators, some beyond ASCII, each as its UTF-8 bytes.
constexpr std::array<std::string_view, 8> kNames{
    "J\xC3\xBCrgen", "S\xC3\xB8ren", "Zolt\xC3\xA1n",      "\xC5\x81ukasz",
    "Hans",          "Marie",        "Ji\xC5\x99\xC3\xAD", "Bj\xC3\xB6rn"};

// Where WSJT-X's modes are worked.
struct TMachineBand {
  std::string_view Name;
  double DialMhz;
  // The weights of the table must add up to 100: PlanEvenings subtracts them from a draw below 100
  // and has no other check for the table's end.
  int Weight;
  bool Vhf;       // worked mostly in Europe
  bool AllModes;  // MSK144, Q65 and JT65 too
};
constexpr std::array<TMachineBand, 9> kMachineBands{{
    {"40m", 7.074, 15, false, false},
    {"30m", 10.136, 5, false, false},
    {"20m", 14.074, 25, false, false},
    {"17m", 18.100, 5, false, false},
    {"15m", 21.074, 8, false, false},
    {"10m", 28.074, 7, false, false},
    {"6m", 50.313, 20, true, false},
    {"2m", 144.174, 12, true, true},
    {"70cm", 432.174, 3, true, true},
}};

// A mode as WSJT-X logs it; MSK144 and Q65 give 6-character grids.
struct TMachineMode {
  std::string_view Mode;
  std::string_view Submode;
  bool LongGrid;
};
// PlanEvenings picks a row by its number, 0 for FT8 up to 4 for JT65, so the order here and the
// numbers there must change together.
constexpr std::array<TMachineMode, 5> kMachineModes{{
    {"FT8", "", false},
    {"MFSK", "FT4", false},
    {"MSK144", "", true},
    {"MFSK", "Q65", true},
    {"JT65", "", false},
}};

// The contests of a year that the station takes part in, each on one band.
struct TContestKind {
  std::string_view Id;
  std::string_view Band;
  double LowMhz;
  unsigned Month;  // 0 for every month
  chrono::weekday Weekday;
  unsigned Nth;
  int StartMinute;
  int Minutes;
  int Weight;  // of the QSOs a year
};
// ContestLog draws from the first seven rows alone, which name a month and last 24 hours. The rows
// with month 0 must stay behind them, as ContestLog passes Month straight to NthWeekday.
const std::array<TContestKind, 9> kContestKinds{{
    {"SUBREG-VHF", "2m", 144.150, 3, chrono::Saturday, 1, 14 * 60, 24 * 60, 10},
    {"SUBREG-UHF", "70cm", 432.150, 5, chrono::Saturday, 1, 14 * 60, 24 * 60, 5},
    {"R1-50MHZ", "6m", 50.150, 6, chrono::Saturday, 3, 14 * 60, 24 * 60, 6},
    {"SUBREG-VHF", "2m", 144.150, 7, chrono::Saturday, 1, 14 * 60, 24 * 60, 10},
    {"IARU-R1-VHF", "2m", 144.150, 9, chrono::Saturday, 1, 14 * 60, 24 * 60, 20},
    {"IARU-R1-UHF", "70cm", 432.150, 10, chrono::Saturday, 1, 14 * 60, 24 * 60, 8},
    {"IARU-R1-UHF", "23cm", 1296.150, 10, chrono::Saturday, 1, 14 * 60, 24 * 60, 3},
    {"NAC-144", "2m", 144.150, 0, chrono::Tuesday, 1, 17 * 60, 4 * 60, 2},
    {"NAC-432", "70cm", 432.150, 0, chrono::Tuesday, 2, 17 * 60, 4 * 60, 1},
}};

// One QSO in four of a logbook is a contest's.
constexpr int kContestShare = 4;

}  // namespace

// One dated running of a contest kind. Sent and Calls grow as AddContestQso writes the QSOs, so
// these must come in order of time for the serial numbers to rise with it.
struct TAdifGenerator::TContest {
  const TContestKind* Kind;
  std::int64_t Start;  // second
  int Qsos;
  TStyle Style;
  int Sent = 0;                    // serial numbers given so far
  std::vector<std::string> Calls;  // worked so far, for a dupe now and then
};

struct TAdifGenerator::TPlannedQso {
  std::int64_t Second;
  int Contest;  // in the contests of the logbook, or -1 for WSJT-X's
  int Band;     // in kMachineBands
  int Mode;     // in kMachineModes
};

// random_ is declared before call_ and locator_ and so is ready when both draw from it; the order
// of the members matters.
TAdifGenerator::TAdifGenerator(std::uint64_t seed)
    : random_(seed), call_(RandomCall(random_)), locator_(RandomLocator(random_)) {
  if (call_.ends_with("/P")) call_.resize(call_.size() - 2);
}

// The length is that of the value in bytes, without the separator: Hans counts 4, but the first of
// kNames counts 7 for its six letters.
void TAdifGenerator::Field(std::string_view name, std::string_view value) {
  text_.push_back('<');
  text_.append(name);
  text_.push_back(':');
  text_.append(std::to_string(value.size()));
  text_.push_back('>');
  text_.append(value);
  text_.append(separator_);
}

// The last field has already put a separator before the tag. A tag may bring a line end of its
// own, which with lineEnd_ makes a blank line.
void TAdifGenerator::EndRecord(std::string_view tag) {
  text_.append(tag);
  text_.append(lineEnd_);
}

std::string TAdifGenerator::Logbook(int qsoCount) {
  text_.clear();
  text_.reserve(static_cast<std::size_t>(qsoCount) * 300 + 512);
  separator_ = " ";
  lineEnd_ = "\n";
  text_ += "Logbook of " + call_ + ", exported by a general logging program\n";
  Field("ADIF_VER", "3.1.4");
  // A constant instead of the clock, so that the same seed gives the same header.
  Field("CREATED_TIMESTAMP", "20260102 093000");
  Field("PROGRAMID", "GeneralLog");
  Field("PROGRAMVERSION", "5.2");
  EndRecord("<EOH>");

  std::vector<TContest> contests;
  std::vector<TPlannedQso> plan;
  plan.reserve(static_cast<std::size_t>(qsoCount));
  PlanContests(qsoCount / kContestShare, contests, plan);
  // Runs after PlanContests, whose periods it avoids. It fills up from the size of the plan and
  // not from the quarter aimed at, since kLogbookContest gets at least one QSO and may lift the
  // contests above that quarter.
  PlanEvenings(qsoCount - static_cast<int>(plan.size()), contests, plan);
  // Contests on one weekend and evenings interleave here. Stable, so that QSOs of the same second
  // keep the order of the plan whatever the library's sort does.
  std::stable_sort(plan.begin(), plan.end(),
                   [](const TPlannedQso& a, const TPlannedQso& b) { return a.Second < b.Second; });
  for (const TPlannedQso& qso : plan) {
    if (qso.Contest < 0)
      AddMachineQso(qso);
    else {
      TContest& contest = contests[static_cast<std::size_t>(qso.Contest)];
      AddContestQso(qso, contest, contest.Style);
    }
  }
  return std::move(text_);
}

// Lists the contests of all years, shares the QSOs out by weight, then spreads each contest's over
// its period. The shares need the sum of all weights, so listing must be finished first.
void TAdifGenerator::PlanContests(int contestQsos, std::vector<TContest>& contests,
                                  std::vector<TPlannedQso>& plan) {
  for (int year = kFirstYear; year <= kLastYear; ++year)
    for (const TContestKind& kind : kContestKinds)
      for (unsigned month = 1; month <= 12; ++month) {
        if (kind.Month != 0 && kind.Month != month) continue;
        const TStyle style = random_.Chance(60) ? TStyle::kLogger : TStyle::kLean;
        contests.push_back({&kind,
                            NthWeekday(year, month, kind.Weekday, kind.Nth, kind.StartMinute),
                            0,
                            style,
                            0,
                            {}});
      }
  // The table gives 98 a year, 62 from the seven yearly rows and 36 from the two monthly ones, so
  // 686 over seven years.
  int weights = 0;
  for (const TContest& contest : contests) weights += contest.Kind->Weight;
  int planned = 0;
  // Points into contests, which must not grow from here on.
  TContest* kept = nullptr;
  // For 25000 contest QSOs and weight 20 the share is 25000 * 20 / 686 = 728, and two, three or
  // four thirds of it are 485, 728 or 970. Division rounds down, so with few QSOs a contest can
  // get none.
  for (TContest& contest : contests) {
    // From two thirds to four thirds of the contest's share.
    contest.Qsos = contestQsos * contest.Kind->Weight / weights * random_.Between(2, 4) / 3;
    planned += contest.Qsos;
    // Start and band are both compared, since two contests can begin at the same minute, as the
    // 70cm and 23cm ones in October do.
    if (DateText(contest.Start) + TimeText(contest.Start, false) == kLogbookContest.From &&
        contest.Kind->Band == kLogbookContest.Band)
      kept = &contest;
  }
  if (kept == nullptr) throw std::logic_error("the logbook's contest is not in its years");
  // The contest cut out of the logbook takes what the shares left over.
  kept->Qsos = std::max(1, kept->Qsos + contestQsos - planned);
  for (std::size_t k = 0; k < contests.size(); ++k) {
    const TContest& contest = contests[k];
    // Left out of the plan, which also avoids dividing by zero below. It stays in contests, so
    // PlanEvenings still keeps clear of its period.
    if (contest.Qsos == 0) continue;
    // Each QSO falls at random within a slot of its own, so the times rise: 728 QSOs in 86400
    // seconds give slots of 118 seconds. The bound of 1 keeps the range for Below from being
    // empty.
    const std::int64_t slot =
        std::max<std::int64_t>(1, contest.Kind->Minutes * kMinute / contest.Qsos);
    for (int qso = 0; qso < contest.Qsos; ++qso)
      plan.push_back({contest.Start + qso * slot + random_.Below(static_cast<int>(slot)),
                      static_cast<int>(k), 0, 0});
  }
}

void TAdifGenerator::PlanEvenings(int qsoCount, const std::vector<TContest>& contests,
                                  std::vector<TPlannedQso>& plan) {
  const std::int64_t first = SecondOf(chrono::sys_days{chrono::year{kFirstYear} / 1 / 1});
  const std::int64_t last = SecondOf(chrono::sys_days{chrono::year{kLastYear + 1} / 1 / 1});
  // The draw from 4 to 60 below averages 32. 75000 QSOs make 2343 evenings, spread over seven
  // eighths of 2557 days: a step of 82504 seconds, just under a day.
  constexpr int kEveningQsos = 32;  // on average
  // A few evenings in eight fall in a contest and are passed over.
  const std::int64_t step = std::max<std::int64_t>(
      kDay / 4, (last - first) * 7 / 8 / std::max(1, qsoCount / kEveningQsos));
  std::int64_t day = first;
  for (int left = qsoCount; left > 0;) {
    // Moves on by a step on average. This comes before the contest test, so a rejected evening is
    // followed by a later one and the loop cannot stick.
    day += step / 2 + random_.Below(static_cast<int>(step));
    std::int64_t at = day - day % kDay + random_.Between(16 * 60, 21 * 60) * kMinute;
    const int count = std::min(left, random_.Between(4, 2 * kEveningQsos - 4));
    // An upper bound: 4 minutes are the 240 seconds of the longest gap below, so no QSO of the
    // evening can slip into a contest that begins after it.
    const std::int64_t end = at + count * 4 * kMinute;
    const bool inContest = std::any_of(contests.begin(), contests.end(), [&](const TContest& c) {
      return at < c.Start + c.Kind->Minutes * kMinute && end > c.Start;
    });
    if (inContest) continue;
    // The whole evening stays on one band. A draw of 50 falls to 35, 30, 5 and 0 past the first
    // four rows and stops at 15m, whose weight of 8 is above 0.
    int weight = random_.Below(100);
    std::size_t band = 0;
    while (weight >= kMachineBands[band].Weight) weight -= kMachineBands[band++].Weight;
    // Of 100 evenings, 80 are FT8 and 20 FT4 where AllModes is not set; where it is, the limits
    // split them 55, 10, 15, 12 and 8.
    const int draw = random_.Below(100);
    // FT8 mostly; meteor scatter, moon bounce and the older modes on 2m
    // and 70cm.
    const int mode = !kMachineBands[band].AllModes ? (draw < 80 ? 0 : 1)
                                                   : (draw < 55   ? 0
                                                      : draw < 65 ? 1
                                                      : draw < 80 ? 2
                                                      : draw < 92 ? 3
                                                                  : 4);
    for (int qso = 0; qso < count; ++qso) {
      at += random_.Between(75, 240);
      plan.push_back({at, -1, static_cast<int>(band), mode});
    }
    left -= count;
  }
}

void TAdifGenerator::AddMachineQso(const TPlannedQso& qso) {
  const TMachineBand& band = kMachineBands[static_cast<std::size_t>(qso.Band)];
  const TMachineMode& mode = kMachineModes[static_cast<std::size_t>(qso.Mode)];
  const std::string call = RandomCall(random_);
  std::string grid = band.Vhf || random_.Chance(60) ? RandomLocator(random_) : AnyLocator(random_);
  if (!mode.LongGrid) grid.resize(4);
  // A QSO ended with RR73 before the grid was sent has none.
  if (random_.Chance(8)) grid.clear();
  // Can pass midnight, which is why the date off is taken from this second and not from the start:
  // 23:59:30 and 45 seconds end on the next day.
  const std::int64_t off = qso.Second + random_.Between(45, 150);

  Field("call", call);
  if (!grid.empty()) Field("gridsquare", grid);
  Field("mode", mode.Mode);
  if (!mode.Submode.empty()) Field("submode", mode.Submode);
  Field("rst_sent", Report(random_.Between(-24, 10)));
  Field("rst_rcvd", Report(random_.Between(-24, 10)));
  Field("qso_date", DateText(qso.Second));
  Field("time_on", TimeText(qso.Second, true));
  Field("qso_date_off", DateText(off));
  Field("time_off", TimeText(off, true));
  Field("band", band.Name);
  Field("freq", Decimal(band.DialMhz + random_.Between(200, 2800) / 1e6, 6));
  Field("station_callsign", call_);
  Field("my_gridsquare", locator_);
  Field("tx_pwr", std::to_string(random_.Chance(70) ? 100 : 25 * random_.Between(1, 12)));
  // What the logging program added: the name it looked up.
  if (random_.Chance(4)) Field("name", random_.Pick(kNames));
  EndRecord("<eor>");
}

// Draws the contents that the styles share, then writes them in the style's own fields. Line ends
// come from lineEnd_ and not from style, so in a logbook the kLogger records end in LF.
void TAdifGenerator::AddContestQso(const TPlannedQso& qso, TContest& contest, TStyle style) {
  const TContestKind& kind = *contest.Kind;
  // One QSO in a hundred is a dupe: a call worked before in the contest.
  const std::string call = !contest.Calls.empty() && random_.Chance(1)
                               ? contest.Calls[static_cast<std::size_t>(
                                     random_.Below(static_cast<int>(contest.Calls.size())))]
                               : RandomCall(random_);
  contest.Calls.push_back(call);
  const int modeDraw = random_.Below(100);
  const std::string_view mode = modeDraw < 70 ? "SSB" : modeDraw < 95 ? "CW" : "FM";
  const bool cw = mode == "CW";
  const std::string sent = cw ? "599" : "59";
  const std::string received = cw ? (random_.Chance(80) ? "599" : "579")
                                  : (random_.Chance(80)   ? "59"
                                     : random_.Chance(50) ? "57"
                                                          : "55");
  // Counted up before use, so a contest starts at 001; a dupe takes a number too.
  const std::string serial = Serial(++contest.Sent);
  const std::string theirs = Serial(random_.Between(1, contest.Sent < 40 ? 400 : 1200));
  std::string locator = RandomLocator(random_);
  const std::string freq = Decimal(kind.LowMhz + random_.Between(0, 250) / 1000.0, 4);
  const std::string date = DateText(qso.Second);

  switch (style) {
    case TStyle::kLogger: {
      Field("CALL", call);
      Field("QSO_DATE", date);
      Field("TIME_ON", TimeText(qso.Second, true));
      Field("TIME_OFF", TimeText(qso.Second, true));
      Field("BAND", Capitals(kind.Band));
      Field("STATION_CALLSIGN", call_);
      Field("FREQ", freq);
      Field("CONTEST_ID", kind.Id);
      Field("FREQ_RX", freq);
      Field("MODE", mode);
      Field("RST_RCVD", received);
      Field("RST_SENT", sent);
      Field("TX_PWR", std::to_string(100 * random_.Between(1, 7)));
      Field("OPERATOR", call_);
      Field("CQZ", std::to_string(random_.Between(14, 16)));
      Field("ITUZ", std::to_string(random_.Chance(70) ? 28 : 18));
      Field("PFX", Prefix(call));
      Field("APP_N1MM_EXCHANGE1", theirs + " " + locator);
      Field("STX", serial);
      Field("SRX", theirs);
      Field("GRIDSQUARE", locator);
      Field("MY_GRIDSQUARE", locator_);
      Field("APP_N1MM_POINTS", std::to_string(random_.Between(1, 900)));
      Field("APP_N1MM_RADIO_NR", "1");
      Field("APP_N1MM_CONTINENT", "EU");
      Field("APP_N1MM_RUN1RUN2", "1");
      Field("APP_N1MM_RADIOINTERFACED", "1");
      Field("APP_N1MM_ISORIGINAL", "True");
      Field("APP_N1MM_NETBIOSNAME", "SHACK-PC");
      Field("APP_N1MM_ISRUNQSO", random_.Chance(60) ? "1" : "0");
      char id[40];
      std::snprintf(id, sizeof id, "%016llx%016llx",
                    static_cast<unsigned long long>(random_.Next()),
                    static_cast<unsigned long long>(random_.Next()));
      Field("APP_N1MM_ID", id);
      EndRecord("<EOR>");
      break;
    }
    case TStyle::kLean:
      Field("CALL", call);
      Field("QSO_DATE", date);
      Field("TIME_ON", TimeText(qso.Second, false));
      Field("BAND", kind.Band);
      Field("MODE", mode);
      Field("RST_SENT", sent);
      Field("STX", serial);
      Field("RST_RCVD", received);
      Field("SRX", theirs);
      Field("GRIDSQUARE", locator);
      Field("MY_GRIDSQUARE", locator_);
      Field("STATION_CALLSIGN", call_);
      Field("CONTEST_ID", kind.Id);
      EndRecord("<EOR>");
      break;
    case TStyle::kFieldPerLine:
      // Some programs keep the locator as it was typed.
      if (random_.Chance(10)) locator = Lower(locator);
      if (random_.Chance(1)) locator += std::to_string(random_.Between(10, 99));
      Field("call", call);
      Field("qso_date", date);
      Field("time_on", TimeText(qso.Second, true));
      Field("band", kind.Band);
      Field("freq", freq);
      Field("mode", mode);
      Field("rst_sent", sent);
      Field("rst_rcvd", received);
      Field("stx", serial);
      Field("srx", theirs);
      if (random_.Chance(30))
        Field("srx_string", std::string("C").append(std::to_string(random_.Between(1, 40))));
      Field("gridsquare", locator);
      Field("my_gridsquare", locator_);
      Field("station_callsign", call_);
      Field("operator", call_);
      Field("contest_id", kind.Id);
      if (random_.Chance(5)) Field("name", random_.Pick(kNames));
      EndRecord("<eor>\n");
      break;
  }
}

void TAdifGenerator::AddContestHeader(TStyle style) {
  switch (style) {
    case TStyle::kLogger:
      // The line end is written out here and must agree with the CR LF that ContestLog puts in
      // lineEnd_ for this style.
      text_ += "Contest log exported by a contest logger\r\n";
      Field("ADIF_VER", "3.1.4");
      Field("PROGRAMID", "ContestLogger");
      Field("PROGRAMVERSION", "1.0.11");
      EndRecord("<EOH>");
      break;
    case TStyle::kLean:
      break;  // no header: the file begins with its first record
    case TStyle::kFieldPerLine:
      Field("adif_ver", "3.1.4");
      Field("programid", "WebLog");
      EndRecord("<eoh>\n");
      break;
  }
}

// Needs no plan or sort, as the slots of one contest rise already. A count of 0 gives the header
// alone, or an empty text in the lean style.
std::string TAdifGenerator::ContestLog(int qsoCount) {
  text_.clear();
  text_.reserve(static_cast<std::size_t>(qsoCount) * 500 + 512);
  const int styleDraw = random_.Below(10);
  const TStyle style = styleDraw < 5   ? TStyle::kLogger
                       : styleDraw < 8 ? TStyle::kLean
                                       : TStyle::kFieldPerLine;
  // Both must be set before AddContestHeader, whose fields use them already.
  separator_ = style == TStyle::kFieldPerLine ? "\n" : " ";
  lineEnd_ = style == TStyle::kLogger ? "\r\n" : "\n";
  // One of the weekend contests of some year.
  const TContestKind& kind = kContestKinds[static_cast<std::size_t>(random_.Below(7))];
  const int year = random_.Between(kFirstYear, kLastYear);
  TContest contest{&kind,    NthWeekday(year, kind.Month, kind.Weekday, kind.Nth, kind.StartMinute),
                   qsoCount, style,
                   0,        {}};
  AddContestHeader(style);
  // 1500 QSOs in 24 hours give slots of 57 seconds, 85500 in all and so within the contest. The
  // inner bound avoids dividing by zero.
  const std::int64_t slot =
      std::max<std::int64_t>(1, kind.Minutes * kMinute / std::max(1, qsoCount));
  std::int64_t at = contest.Start;
  for (int qso = 0; qso < qsoCount; ++qso) {
    AddContestQso({at + random_.Below(static_cast<int>(slot)), 0, 0, 0}, contest, style);
    at += slot;
  }
  return std::move(text_);
}

namespace {

// Binary mode keeps LF and CR LF as built on every platform. The state is tested after close,
// because a buffered write may fail only then; a failed open shows there too.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void WriteAdifLogbook(const std::string& path, std::uint64_t seed, int qsoCount) {
  WriteText(path, TAdifGenerator(seed).Logbook(qsoCount));
}

void WriteAdifContestLog(const std::string& path, std::uint64_t seed, int qsoCount) {
  WriteText(path, TAdifGenerator(seed).ContestLog(qsoCount));
}

}  // namespace kestrane::bench
