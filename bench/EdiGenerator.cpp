// SPDX-License-Identifier: MIT
#include "EdiGenerator.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace kestrane::bench {

namespace {

// Builds the text of one contest log in memory from pseudo-random picks, then writes it to disk.
// Log draws the month and first day and stores the QSO count; AddHeader and AddQso read those
// members, so they must be set first, and both append to text_ through AddLine. All picks come
// from the one random_ stream, so a draw that is added, dropped or moved changes the values after
// it.
constexpr std::array<std::string_view, 8> kContests{
    "IARU Region 1 VHF Contest",     "Alpe Adria VHF Contest",
    "Nordic Activity Contest",       "Marconi Memorial Contest CW",
    "UKW-Contest Maerz",             "Subregional VHF/UHF/SHF Contest",
    "IARU Region 1 UHF/Microwaves",  "Fieldday Sommer"};
constexpr std::array<std::string_view, 5> kBands{"144 MHz", "432 MHz",
                                                 "1,3 GHz", "50 MHz", "10 GHz"};
constexpr std::array<std::string_view, 6> kCities{
    "Musterstadt", "Brno", "Graz", "Lyon", "Krakow", "Ljubljana"};
constexpr std::array<std::string_view, 4> kRemarks{
    "Portable from a hilltop, generator power.",
    "Rain on Sunday morning; two hours lost to a broken feeder.",
    "Many thanks to all stations for the QSOs, 73!",
    "Station built for this contest; antenna on a 12 m mast."};

constexpr int kContestMinutes = 24 * 60;

}  // namespace

std::string TEdiGenerator::Log(int qsoCount) {
  text_.clear();
  // 1500 QSOs reserve 2048 + 96000 = 98048 bytes, which spares regrowth while lines are appended.
  text_.reserve(2048 + static_cast<std::size_t>(qsoCount) * 64);
  month_ = 3 + random_.Below(8);
  // 1 to 27, so that firstDay_ + 1 is a valid day in every month and needs no carry.
  firstDay_ = 1 + random_.Below(27);
  qsoCount_ = qsoCount;
  AddHeader(qsoCount);
  for (int number = 1; number <= qsoCount; ++number) AddQso(number);
  AddLine("[END; EdiGen 1.0 (Kestrane benchmark logs)]");
  // text_ is a member, so without the move it would be copied; the clear at the top makes it
  // usable again for the next call.
  return std::move(text_);
}

void TEdiGenerator::AddLine(std::string_view text) {
  text_.append(text);
  text_.append("\r\n");
}

void TEdiGenerator::AddHeader(int qsoCount) {
  const std::string call = RandomCall(random_);
  const std::string locator = RandomLocator(random_);
  const std::string_view band = kBands[random_.Below(kBands.size())];
  const std::string_view city = kCities[random_.Below(kCities.size())];
  const int points = qsoCount * (150 + random_.Below(250));
  char date[32];
  std::snprintf(date, sizeof date, "2024%02d%02d;2024%02d%02d", month_, firstDay_,
                month_, firstDay_ + 1);
  const std::string odx = RandomCall(random_) + ";" + RandomLocator(random_) + ";" +
                          std::to_string(600 + random_.Below(700));
  const std::string perLog = std::to_string(qsoCount);

  AddLine("[REG1TEST;1]");
  AddLine("TName=" + std::string(kContests[random_.Below(kContests.size())]));
  AddLine("TDate=" + std::string(date));
  AddLine("PCall=" + call + (random_.Chance(40) ? "/P" : ""));
  AddLine("PWWLo=" + locator);
  AddLine("PExch=");
  AddLine("PAdr1=Hauptstrasse " + std::to_string(1 + random_.Below(120)));
  AddLine("PAdr2=" + std::to_string(10000 + random_.Below(89999)) + " " + std::string(city));
  AddLine(random_.Chance(50) ? "PSect=SINGLE" : "PSect=MULTI");
  AddLine("PBand=" + std::string(band));
  AddLine("PClub=" + std::string(random_.Chance(50) ? "DARC C12" : ""));
  AddLine("RName=Alex Beispiel");
  AddLine("RCall=" + call);
  AddLine("RAdr1=Hauptstrasse 7");
  AddLine("RAdr2=");
  AddLine("RPoCo=" + std::to_string(10000 + random_.Below(89999)));
  AddLine("RCity=" + std::string(city));
  AddLine("RCoun=Germany");
  AddLine("RPhon=+49 30 1234567");
  AddLine("RHBBS=" + call + "@" + call + ".example.org");
  AddLine("MOpe1=" + RandomCall(random_) + ";" + RandomCall(random_));
  AddLine("MOpe2=");
  AddLine("STXEq=IC-9700 + PA 300 W");
  AddLine("SPowe=" + std::to_string(50 * (1 + random_.Below(16))));
  AddLine("SRXEq=IC-9700, LNA 0.4 dB NF");
  AddLine("SAnte=2x 17 el. Yagi");
  AddLine("SAntH=" + std::to_string(8 + random_.Below(20)) + ";" +
          std::to_string(200 + random_.Below(1200)));
  AddLine("CQSOs=" + perLog + ";1");
  AddLine("CQSOP=" + std::to_string(points));
  AddLine("CWWLs=" + std::to_string(qsoCount / 5) + ";0;1");
  AddLine("CWWLB=0");
  AddLine("CExcs=0;0;1");
  AddLine("CExcB=0");
  AddLine("CDXCs=" + std::to_string(qsoCount / 40) + ";0;1");
  AddLine("CDXCB=0");
  AddLine("CToSc=" + std::to_string(points));
  AddLine("CODXC=" + odx);
  AddLine("[Remarks]");
  // 0 to 4 remarks, taken from the front of kRemarks; the + 1 lets the full list occur.
  const int remarks = random_.Below(static_cast<int>(kRemarks.size()) + 1);
  for (int remark = 0; remark < remarks; ++remark) AddLine(kRemarks[remark]);
  AddLine("[QSORecords;" + perLog + "]");
}

void TEdiGenerator::AddQso(int number) {
  // QSOs are spread over the 24 contest hours, starting at 14:00 UTC.
  const int elapsed = (number - 1) * kContestMinutes / qsoCount_;
  // Minutes since midnight of the first day. QSO 1001 of 1500 has elapsed = 1000 * 1440 / 1500 =
  // 960, so clock is 1800: the second day at 06:00. As elapsed stays below 1440, clock is at most
  // 2279, 13:59 on the second day.
  const int clock = 14 * 60 + elapsed;
  const int day = firstDay_ + clock / kContestMinutes;
  const int hour = clock % kContestMinutes / 60;
  const int minute = clock % 60;
  const bool cw = random_.Chance(25);
  // Chance(95) is asked only when cw is false, so the two kinds of QSO make different calls on the
  // random stream.
  const int mode = cw ? 2 : (random_.Chance(95) ? 1 : 6);
  const char* sentReport = cw ? "599" : "59";
  const char* rcvdReport = cw ? (random_.Chance(80) ? "599" : "579")
                              : (random_.Chance(80) ? "59" : "57");
  const int received = 1 + random_.Below(number < 40 ? 400 : 1200);
  const std::string call = RandomCall(random_);
  const std::string locator = RandomLocator(random_);
  const int points = 5 + random_.Below(900);
  const char* newLocator = random_.Chance(20) ? "N" : "";
  const char* newCountry = random_.Chance(3) ? "N" : "";

  char line[128];
  // Fourteen semicolons make 15 fields, of which the ninth, twelfth and last stay empty. snprintf
  // returns the untruncated length, which becomes the length of the view below, so a longer format
  // must still fit in line.
  const int size = std::snprintf(
      line, sizeof line, "24%02d%02d;%02d%02d;%s;%d;%s;%03d;%s;%03d;;%s;%d;;%s;%s;",
      month_, day, hour, minute, call.c_str(), mode, sentReport,
      number, rcvdReport, received, locator.c_str(), points, newLocator, newCountry);
  AddLine({line, static_cast<std::size_t>(size)});
}

void WriteEdiLog(const std::string& path, std::uint64_t seed, int qsoCount) {
  const std::string text = TEdiGenerator(seed).Log(qsoCount);
  // Binary mode keeps the CR LF pairs as they are on platforms that translate line ends.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffer, so the one check below covers a failed open, write or flush.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace kestrane::bench
