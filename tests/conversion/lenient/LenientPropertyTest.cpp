// SPDX-License-Identifier: MIT
// The two rules that hold lenient reading and the default reader together,
// over the fixture logs and over generated ones:
// - a log the default reader accepts gives the same ADIF bytes under lenient
//   reading and no warning; the one exception is a count line that
//   announces fewer QSOs than follow, which lenient reading reads all of;
// - whatever a log holds, lenient reading that gives no warning gives the
//   default reader's bytes.
// And lenient reading of a log that departs from the layout gives the
// bytes of the log as its writer meant it, with a warning for each
// departure that changes what is read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ContestLog.h"
#include "ConvertBoth.h"
#include "EdiGenerator.h"
#include "SameText.h"

namespace kestrane {
namespace {

using Lines = std::vector<std::string>;
using bench::TRandom;
using test::TEdiLog;

constexpr std::uint64_t kSeeds = 150;

Lines SplitLines(const std::string& text) {
  Lines lines;
  std::size_t begin = 0;
  for (std::size_t end; (end = text.find("\r\n", begin)) != std::string::npos; begin = end + 2)
    lines.push_back(text.substr(begin, end - begin));
  return lines;
}

// The generated log of seed with qsos QSOs, as its parts.
TEdiLog GeneratedLog(std::uint64_t seed, int qsos) {
  const Lines rows = SplitLines(bench::TEdiGenerator(seed).Log(qsos));
  TEdiLog log;
  log.Header.assign(rows.begin(), rows.begin() + 37);
  std::size_t count = 38;  // after "[Remarks]"
  while (!rows[count].starts_with("[QSORecords;")) ++count;
  log.Remarks.assign(rows.begin() + 38, rows.begin() + static_cast<std::ptrdiff_t>(count));
  log.CountLine = rows[count];
  const auto qsoLines = rows.begin() + static_cast<std::ptrdiff_t>(count) + 1;
  log.Qsos.assign(qsoLines, qsoLines + qsos);
  log.Closing.assign(qsoLines + qsos, rows.end());
  return log;
}

template <typename T>
T Pick(TRandom& random, const std::vector<T>& choices) {
  return choices[static_cast<std::size_t>(random.Below(static_cast<int>(choices.size())))];
}

// The field (counted from 1) of a QSO line.
std::string& Field(std::vector<std::string>& fields, int number) { return fields[number - 1]; }

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t begin = 0;
  for (std::size_t end; (end = line.find(';', begin)) != std::string::npos; begin = end + 1)
    fields.push_back(line.substr(begin, end - begin));
  fields.push_back(line.substr(begin));
  return fields;
}

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t index = 0; index < fields.size(); ++index)
    line += (index == 0 ? "" : ";") + fields[index];
  return line;
}

std::string Hex(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "$%X", number);
  return text;
}

// A log that the default reader accepts, in one of the many layouts the
// layout allows: line ends, remarks, forms of the count and of numbers,
// short and long QSO lines, closing lines and what follows them.
std::string VariedValidLog(std::uint64_t seed) {
  TRandom random(seed * 7919);
  TEdiLog log = GeneratedLog(seed, random.Below(30));
  log.Header[9] = "PBand=" + Pick<std::string>(random, {"50 MHz", "70 MHz", "144 MHz", "432 MHz",
                                                        "2,3 GHz", "24 GHz", "248 GHz", "",
                                                        "xyz", "2 m/70 cm"});
  if (random.Chance(20)) log.Header[1] = "TName=";
  for (std::string& qso : log.Qsos) {
    std::vector<std::string> fields = SplitFields(qso);
    if (random.Chance(20)) Field(fields, 6) = " " + Field(fields, 6);
    if (random.Chance(20)) Field(fields, 8) = Hex(std::stoi(Field(fields, 8)));
    if (random.Chance(10)) Field(fields, 6) = "";
    if (random.Chance(20))
      Field(fields, 4) = Pick<std::string>(random, {" 1", "01", "$2", "+6", "", "12", "-1"});
    if (random.Chance(10)) Field(fields, 11) = "0" + Field(fields, 11);
    if (random.Chance(15)) fields.resize(static_cast<std::size_t>(8 + random.Below(4)));
    if (random.Chance(10)) fields.insert(fields.end(), {"D", "x"});
    qso = JoinFields(fields);
  }
  const int qsos = static_cast<int>(log.Qsos.size());
  const std::string count = std::to_string(qsos);
  log.CountLine = Pick<std::string>(
      random, {"[QSORecords;" + count + "]", "[QSORecords; " + count + "]",
               "[QSORecords;" + Hex(qsos) + "]", "[QSORecords;+" + count + "]"});
  if (qsos == 0 && random.Chance(30)) log.CountLine = "[QSORecords;-1]";
  const Lines remarks = {"", "  ", "[qsorecords;3]", "[QSORecords", "TName=a remark", "x"};
  // Each right before the count line, after the generator's remarks.
  const auto generated = static_cast<std::ptrdiff_t>(log.Remarks.size());
  for (int remark = random.Below(3); remark > 0; --remark)
    log.Remarks.insert(log.Remarks.begin() + generated, Pick(random, remarks));

  switch (random.Below(6)) {
    case 0: log.Closing.clear(); break;
    case 1: log.Closing = {"\t [END; elsewhere]"}; break;
    case 2: log.Closing = {"END of log, no bracket"}; break;
    case 3: log.Closing.insert(log.Closing.begin(), {"", "  "}); break;
    case 4: log.Closing.insert(log.Closing.end(), {"after the end", log.CountLine, "[x"}); break;
    case 5: log.Closing.front() += "\x1A" + log.CountLine; break;
  }
  return log.Text(random.Chance(70) ? "\r\n" : "\r");
}

std::vector<std::string> FixtureLogs() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(KESTRANE_TEST_DATA))
    if (entry.path().extension() == ".edi") paths.push_back(entry.path().string());
  for (const auto& entry : std::filesystem::directory_iterator(KESTRANE_FUZZ_CORPUS))
    paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

int Records(const std::string& adif) {
  int records = 0;
  for (std::size_t at = 0; (at = adif.find("<eor>", at)) != std::string::npos; at += 5) ++records;
  return records;
}

class LenientPropertyTest : public ::testing::Test {
 protected:
  test::TTempDir dir_;
};

TEST_F(LenientPropertyTest, LogsTheDefaultReaderAcceptsGiveItsBytesAndNoWarning) {
  int accepted = 0;
  for (const std::string& path : {std::string(KESTRANE_TEST_DATA) + "/iaru-144.edi",
                                  std::string(KESTRANE_TEST_DATA) + "/nac-432.edi",
                                  std::string(KESTRANE_TEST_DATA) + "/mac-23cm.edi"}) {
    const std::string bytes = test::ReadBytes(path);
    const test::TConverted expected = test::ConvertDefault(dir_, bytes);
    ASSERT_EQ(expected.Stop, "") << path;
    const test::TConverted lenient = test::ConvertLeniently(dir_, bytes);
    EXPECT_EQ(lenient.Stop, "") << path;
    EXPECT_EQ(lenient.Warnings, Lines()) << path;
    EXPECT_TRUE(test::SameText(lenient.Adif, expected.Adif)) << path;
  }
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const std::string bytes = VariedValidLog(seed);
    const test::TConverted expected = test::ConvertDefault(dir_, bytes);
    ASSERT_EQ(expected.Stop, "") << "seed " << seed;
    const test::TConverted lenient = test::ConvertLeniently(dir_, bytes);
    EXPECT_EQ(lenient.Stop, "") << "seed " << seed;
    EXPECT_EQ(lenient.Warnings, Lines()) << "seed " << seed;
    EXPECT_TRUE(test::SameText(lenient.Adif, expected.Adif)) << "seed " << seed;
    accepted += lenient.Stop.empty();
  }
  EXPECT_EQ(accepted, static_cast<int>(kSeeds));
}

// The default reader reads as many QSO lines as the count announces and
// takes the next as the closing line; lenient reading reads them all, like
// the default reader reads the log with its count put right.
TEST_F(LenientPropertyTest, ACountOfFewerQsosThanFollowIsTheOneException) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    TRandom random(seed);
    TEdiLog log = GeneratedLog(seed, 1 + random.Below(30));
    const std::string mended = log.Text();
    const int generated = static_cast<int>(log.Qsos.size());
    const int announced = random.Below(generated + 1) - 1;  // -1 to the QSOs - 1
    log.CountLine = "[QSORecords;" + std::to_string(announced) + "]";
    const std::string bytes = log.Text();
    ASSERT_EQ(test::ConvertDefault(dir_, bytes).Stop, "") << "seed " << seed;

    const test::TConverted lenient = test::ConvertLeniently(dir_, bytes);
    EXPECT_EQ(lenient.Stop, "") << "seed " << seed;
    const std::string qsos = std::to_string(generated);
    EXPECT_EQ(lenient.Warnings,
              Lines{std::to_string(log.CountLineNumber()) + ": count line announces " +
                    std::to_string(announced) + (announced == 1 ? " QSO" : " QSOs") + " but " +
                    qsos + " follow; all " + qsos + " read"})
        << "seed " << seed;
    EXPECT_TRUE(test::SameText(lenient.Adif, test::ConvertDefault(dir_, mended).Adif))
        << "seed " << seed;
  }
}

// A departure from the layout as contest programs write them, and the
// start of the warning it gives, if any.
struct TDeparture {
  const char* Name;
  const char* Warning;  // "" for none
  // qso counts from 1.
  void (*Apply)(TEdiLog& log, TRandom& random, int qso);
};

const TDeparture kDepartures[] = {
    {"blank lines before the first line", "",
     [](TEdiLog& log, TRandom&, int) { log.Header.insert(log.Header.begin(), {"", " "}); }},
    {"another first line", "",
     [](TEdiLog& log, TRandom&, int) { log.Header[0] = "[REGITEST;1]"; }},
    {"header in another order, some keys missing, unknown keys", "",
     [](TEdiLog& log, TRandom& random, int) {
       Lines header(log.Header.begin() + 1, log.Header.end());
       for (std::size_t at = header.size() - 1; at > 0; --at)
         std::swap(header[at], header[static_cast<std::size_t>(random.Below(static_cast<int>(at) + 1))]);
       std::erase_if(header, [&](const std::string& line) {
         std::string key = line.substr(0, 6);
         for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
         const bool needed = key == "tname=" || key == "tdate=" || key == "pcall=" ||
                             key == "pwwlo=" || key == "pband=";
         return !needed && random.Chance(40);
       });
       header.insert(header.begin(), {"LSoft=xlog version 2.0.13", "CsExcs=0;0;1", ""});
       log.Header.erase(log.Header.begin() + 1, log.Header.end());
       log.Header.insert(log.Header.end(), header.begin(), header.end());
     }},
    {"header keys in other case", "",
     [](TEdiLog& log, TRandom& random, int) {
       for (std::size_t line = 1; line <= 36; ++line)
         for (int at = 0; at < 5; ++at)
           if (std::isalpha(static_cast<unsigned char>(log.Header[line][at])) && random.Chance(50))
             log.Header[line][at] ^= 0x20;
     }},
    {"blank lines before the count line and after the QSOs", "",
     [](TEdiLog& log, TRandom&, int) {
       log.Closing.insert(log.Closing.begin(), {"", "\t"});
       log.Remarks.push_back("");
     }},
    {"a 15th field and a duplicate flag", "",
     [](TEdiLog& log, TRandom&, int qso) { log.Qsos[qso - 1] += "D;"; }},
    {"band as a frequency", "band '",
     [](TEdiLog& log, TRandom& random, int) {
       std::string& band = log.Header[9];
       const std::vector<std::pair<std::string, Lines>> spellings = {
           {"PBand=50 MHz", {"50", "50.2 MHz"}},      {"PBand=144 MHz", {"145 MHz", "144"}},
           {"PBand=432 MHz", {"432MHz", "435 MHz"}}, {"PBand=1,3 GHz", {"1.3 GHz", "1296"}},
           {"PBand=10 GHz", {"10368 MHz", "10.368 GHz"}}};
       for (const auto& [value, others] : spellings)
         if (band == value) {
           band = "PBand=" + Pick(random, others);
           return;
         }
       FAIL() << band;
     }},
    {"no TDate=", "no TDate= line",
     [](TEdiLog& log, TRandom&, int) { log.Header[2] = "RHBBS=x"; }},
    {"blank lines among the QSO lines", "blank line among the QSO lines skipped",
     [](TEdiLog& log, TRandom&, int) { log.Qsos[0].insert(0, "\r\n"); }},
    {"an empty record", "empty QSO record skipped",
     [](TEdiLog& log, TRandom&, int qso) { log.Qsos[qso - 1] += "\r\n ;;;;;;;;;;;;;;"; }},
    {"a count that announces more", "count line announces",
     [](TEdiLog& log, TRandom& random, int) {
       const int more = static_cast<int>(log.Qsos.size()) + 1 + random.Below(3);
       log.CountLine = "[QSORecords;" + std::to_string(more) + "]";
     }},
    {"a serial number with a character after it", "received serial number '",
     [](TEdiLog& log, TRandom&, int qso) {
       auto fields = SplitFields(log.Qsos[qso - 1]);
       Field(fields, 8) += "/";
       log.Qsos[qso - 1] = JoinFields(fields);
     }},
    {"a serial number fused with the locator", "received serial number and locator '",
     [](TEdiLog& log, TRandom&, int qso) {
       auto fields = SplitFields(log.Qsos[qso - 1]);
       Field(fields, 8) += " " + Field(fields, 10);
       Field(fields, 10) = "";
       log.Qsos[qso - 1] = JoinFields(fields);
     }},
    {"a report fused with the serial number", "sent report and serial number '",
     [](TEdiLog& log, TRandom&, int qso) {
       auto fields = SplitFields(log.Qsos[qso - 1]);
       Field(fields, 5) += Field(fields, 6);
       Field(fields, 6) = "";
       log.Qsos[qso - 1] = JoinFields(fields);
     }},
    {"blanks around values", "blanks around call '",
     [](TEdiLog& log, TRandom&, int qso) {
       auto fields = SplitFields(log.Qsos[qso - 1]);
       Field(fields, 3) = " " + Field(fields, 3) + "  ";
       Field(fields, 6) += " ";
       log.Qsos[qso - 1] = JoinFields(fields);
     }},
};

// Each log takes a few departures, each on QSOs of its own. The header's
// letter case changes before its order does. Lenient reading
// must give the bytes of the log before, and a warning for each departure
// that gives one.
TEST_F(LenientPropertyTest, DepartingLogsGiveTheBytesOfTheLogTheirWriterMeant) {
  constexpr int kCount = sizeof kDepartures / sizeof kDepartures[0];
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    TRandom random(seed * 31);
    TEdiLog log = GeneratedLog(seed, kCount + random.Below(20));
    const std::string mended = log.Text();
    std::vector<const TDeparture*> applied;
    for (int index = kCount - 1; index >= 0; --index)  // from the end, so indices hold
      if (random.Chance(30)) {
        kDepartures[index].Apply(log, random, 1 + index);
        applied.push_back(&kDepartures[index]);
      }
    const std::string ending = Pick<std::string>(random, {"\r\n", "\n", "\r"});
    std::string bytes = log.Text(ending);
    if (random.Chance(20)) bytes.insert(0, "\xEF\xBB\xBF");

    const test::TConverted lenient = test::ConvertLeniently(dir_, bytes);
    std::string names;
    for (const TDeparture* departure : applied) names += std::string(departure->Name) + "; ";
    EXPECT_EQ(lenient.Stop, "") << names;
    EXPECT_TRUE(test::SameText(lenient.Adif, test::ConvertDefault(dir_, mended).Adif)) << names;
    std::size_t warned = 0;
    for (const TDeparture* departure : applied) {
      if (*departure->Warning == '\0') continue;
      ++warned;
      EXPECT_TRUE(std::any_of(lenient.Warnings.begin(), lenient.Warnings.end(),
                              [&](const std::string& warning) {
                                return warning.find(departure->Warning) != std::string::npos;
                              }))
          << departure->Name << " in " << names;
    }
    EXPECT_EQ(lenient.Warnings.size(), warned) << names << ::testing::PrintToString(lenient.Warnings);
  }
}

// Random damage to generated and fixture logs: whenever the default reader
// accepts the result, lenient reading accepts it too, and where it gives no
// warning it gives the same bytes. It stops on nothing but an invalid file.
TEST_F(LenientPropertyTest, NoWarningMeansTheBytesOfTheDefaultReader) {
  std::vector<std::string> bases;
  for (const std::string& path : FixtureLogs()) bases.push_back(test::ReadBytes(path));
  for (std::uint64_t seed = 1; seed <= 20; ++seed) bases.push_back(VariedValidLog(seed));

  const std::vector<std::string> insertions = {"", " ", "\t", ";", "[", "\n", "\r", "\x1A",
                                               "\r\n", "0", "x", "]", "=", "\r\n\r\n"};
  int agreeing = 0;
  for (std::uint64_t seed = 1; seed <= 4 * kSeeds; ++seed) {
    TRandom random(seed);
    std::string bytes = bases[seed % bases.size()];
    for (int damage = 1 + random.Below(3); damage > 0; --damage) {
      const auto at = static_cast<std::size_t>(random.Below(static_cast<int>(bytes.size()) + 1));
      switch (random.Below(3)) {
        case 0: bytes.insert(at, Pick(random, insertions)); break;
        case 1: bytes.erase(at, static_cast<std::size_t>(random.Below(4))); break;
        case 2:
          if (at < bytes.size() && std::isalpha(static_cast<unsigned char>(bytes[at])))
            bytes[at] ^= 0x20;
          break;
      }
    }
    const test::TConverted expected = test::ConvertDefault(dir_, bytes);
    const test::TConverted lenient = test::ConvertLeniently(dir_, bytes);
    EXPECT_TRUE(lenient.Stop.empty() || lenient.Stop.starts_with("Error: file "))
        << "seed " << seed << ": " << lenient.Stop;
    if (!expected.Stop.empty()) continue;
    EXPECT_EQ(lenient.Stop, "") << "seed " << seed;
    if (!lenient.Warnings.empty()) continue;
    EXPECT_TRUE(test::SameText(lenient.Adif, expected.Adif))
        << "seed " << seed << ::testing::PrintToString(bytes.substr(0, 3000));
    ++agreeing;
  }
  // The damage leaves enough logs whole for the rule to have been tried.
  EXPECT_GT(agreeing, static_cast<int>(kSeeds));
}

// In a log of CR LF line ends, a count line that ends in LF before its CR
// LF: the default reader drops that LF as the count line's last character
// and takes the lines after it as QSO lines, whatever they look like.
// Lenient reading must not take the count line for a remark.
TEST_F(LenientPropertyTest, ACountLineEndingInLfIsTheDefaultReadersCountLine) {
  for (const std::string count : {"2", " 2", "$2"}) {
    TEdiLog log = GeneratedLog(5, 2);
    log.CountLine = "[QSORecords;" + count + "\n";
    log.Qsos[0] = "]1]05";
    log.Qsos[1] = "TName=Spring Cup";
    const std::string bytes = log.Text();
    const test::TConverted expected = test::ConvertDefault(dir_, bytes);
    ASSERT_EQ(expected.Stop, "") << count;
    const test::TConverted lenient = test::ConvertLeniently(dir_, bytes);
    EXPECT_EQ(lenient.Stop, "") << count;
    EXPECT_EQ(Records(lenient.Adif), 2) << count;
    EXPECT_FALSE(lenient.Warnings.empty()) << count;
  }
}

}  // namespace
}  // namespace kestrane
