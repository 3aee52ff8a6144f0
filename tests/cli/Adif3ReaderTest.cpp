// SPDX-License-Identifier: MIT
// kestrane-convert's ADIF read back by an ADIF reader that is not ours:
// adif-parser-ts, an npm package (tests/adif-reader), run by Node.js. A
// file of several logs must give every QSO as one record, with every field
// we wrote found whole and nothing more, whatever text the logs hold.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "TestFiles.h"

namespace kestrane {
namespace {

using TFields = std::map<std::string, std::string>;

struct TAdifFile {
  TFields Header;
  std::vector<TFields> Records;
};

// What the npm reader found: a line per header and record, key=value pairs
// separated by tabs.
TAdifFile ReadWithNpmReader(const std::string& path, const test::TTempDir& dir) {
  const std::string reader = std::string(KESTRANE_ADIF_READER);
  if (std::string(KESTRANE_NODE).empty())
    throw std::runtime_error("Node.js was not found when the build was configured");
  if (!std::filesystem::exists(reader + "/node_modules/adif-parser-ts/package.json"))
    throw std::runtime_error("adif-parser-ts is missing: run scripts/install-deps.sh");
  const std::string listing = dir.Path("read.txt");
  const std::string command = std::string("'") + KESTRANE_NODE + "' '" + reader +
                              "/read-adif.js' '" + path + "' >'" + listing + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("the npm reader failed");

  TAdifFile file;
  std::istringstream lines(test::ReadBytes(listing));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream parts(line);
    std::string kind, part;
    std::getline(parts, kind, '\t');
    TFields fields;
    while (std::getline(parts, part, '\t')) {
      const std::size_t equals = part.find('=');
      fields[part.substr(0, equals)] = part.substr(equals + 1);
    }
    if (kind == "header")
      file.Header = fields;
    else
      file.Records.push_back(fields);
  }
  return file;
}

// The fields of each record as written: each "<NAME:LENGTH>" and the LENGTH
// characters after it, up to "<EOR>", from the end of the first header on;
// tags in either case, names in lower case as the npm reader gives them.
std::vector<TFields> RecordsAsWritten(const std::string& text) {
  std::vector<TFields> records;
  TFields record;
  const std::regex endOfHeader("<eoh>", std::regex::icase);
  std::smatch header;
  if (!std::regex_search(text, header, endOfHeader)) return records;
  std::size_t at = static_cast<std::size_t>(header.position() + header.length());
  const std::regex tag("<([A-Za-z0-9_]+):([0-9]+)>|<(eor)>", std::regex::icase);
  for (std::smatch match; std::regex_search(text.begin() + at, text.end(), match, tag);) {
    at += match.position() + match.length();
    if (match[3].matched) {
      records.push_back(record);
      record.clear();
      continue;
    }
    std::string name = match[1];
    for (char& c : name)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::size_t length = std::stoul(match[2]);
    record[name] = text.substr(at, length);
    at += length;
  }
  return records;
}

std::vector<std::string> CallsOf(const std::string& ediPath) {
  std::vector<std::string> calls;
  std::istringstream lines(test::ReadBytes(ediPath));
  const std::regex qso("[0-9]{6};[0-9]{4};([^;]*);.*\r?");
  std::smatch match;
  for (std::string line; std::getline(lines, line);)
    if (std::regex_match(line, match, qso)) calls.push_back(match[1]);
  return calls;
}

std::string Data(const std::string& name) { return std::string(KESTRANE_TEST_DATA) + "/" + name; }

// Runs kestrane-convert with options over inputs into output; its status.
int Convert(const std::string& options, const std::vector<std::string>& inputs,
            const std::string& output) {
  std::string command = std::string("'") + KESTRANE_CONVERT + "' " + options + " -o '" + output + "'";
  for (const std::string& input : inputs) command += " '" + input + "'";
  command += " 2>/dev/null";
  return std::system(command.c_str());
}

TEST(Adif3ReaderTest, AnotherReaderFindsEveryRecordAndFieldOfSeveralLogs) {
  test::TTempDir dir;
  // A log of our own with a name in UTF-8, a call in Windows-1252, a mixed
  // mode, an exchange and values that break their ADIF types.
  auto ownLines = test::EdiLines({
      "250906;1402;oh2/sm4abc;4;599 ;001;579;078;A1;kp20lf;686;;N;N;",
      "250231;2475;LA9QQ;0;59;2;57;3;;JO59;x;;;;",
      "250906;1410;DL\xE9" "AA;9;5;;5;;;JO31;",
  });
  ownLines[1] = "TName=Tr\xC3\xA8" "fle \xC5\xBDilina 23cm";
  ownLines[3] = "PCall=sm5xyz/p";
  ownLines[9] = "PBand=1,3 GHz";
  const std::string own = dir.Write("own.edi", test::JoinLines(ownLines));
  // A log without a band, and one without QSOs.
  auto noBandLines = test::EdiLines({"250906;1500;SM7ZZZ;1;59;4;57;9;;JO65RS;266"});
  noBandLines[9] = "PBand=";
  const std::string noBand = dir.Write("noband.edi", test::JoinLines(noBandLines));
  const std::string empty = dir.Write("empty.edi", test::JoinLines(test::EdiLines({})));

  const std::vector<std::string> inputs = {own, Data("iaru-144.edi"), empty, noBand,
                                           Data("nac-432.edi"), Data("mac-23cm.edi")};
  const std::string output = dir.Path("all.adi");
  ASSERT_EQ(Convert("--adif3", inputs, output), 0);

  const TAdifFile read = ReadWithNpmReader(output, dir);
  EXPECT_EQ(read.Header.at("text"), "ADIF 3.1.4 written by Kestrane 1.0 from EDI contest logs");
  EXPECT_EQ(read.Header.at("adif_ver"), "3.1.4");
  EXPECT_EQ(read.Header.at("programid"), "Kestrane");
  EXPECT_EQ(read.Header.at("programversion"), "1.0");
  EXPECT_TRUE(std::regex_match(read.Header.at("created_timestamp"),
                               std::regex("20[0-9]{6} [0-9]{6}")));
  EXPECT_EQ(read.Header.size(), 5u);

  // Every QSO of every log, in order, as one record each.
  std::vector<std::string> calls;
  for (const std::string& input : inputs)
    for (std::string call : CallsOf(input)) {
      for (char& c : call)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      calls.push_back(call == "DL\xE9" "AA" ? "DL?AA" : call);
    }
  ASSERT_EQ(read.Records.size(), calls.size());
  ASSERT_EQ(read.Records.size(), 3u + 24 + 1 + 12 + 10);
  const std::vector<TFields> written = RecordsAsWritten(test::ReadBytes(output));
  ASSERT_EQ(written.size(), read.Records.size());
  for (std::size_t k = 0; k < calls.size(); ++k) {
    EXPECT_EQ(read.Records[k], written[k]) << "record " << k + 1;
    EXPECT_EQ(read.Records[k].at("call"), calls[k]) << "record " << k + 1;
  }

  // Our own log's records in full. Distances between the squares' centres
  // by the haversine formula, worked out apart from this program:
  // JO89AB (59.0625 N 16.0417 E) to KP20LF (60.2292 N 24.9583 E) 517.12 km,
  // to JO59 (59.5 N 11 E) 290.40 km, to JO31 (51.5 N 7 E) 1015.44 km, to
  // JO65RS (55.7708 N 13.4583 E) 397.29 km.
  const std::string contest = "Trefle Zilina 23cm";
  EXPECT_EQ(read.Records[0],
            (TFields{{"call", "OH2/SM4ABC"}, {"qso_date", "20250906"}, {"time_on", "1402"},
                     {"band", "23cm"}, {"mode", "CW"}, {"rst_sent", "599"}, {"stx", "1"},
                     {"rst_rcvd", "579"}, {"srx", "78"}, {"srx_string", "A1"},
                     {"gridsquare", "KP20LF"}, {"my_gridsquare", "JO89AB"},
                     {"station_callsign", "SM5XYZ/P"}, {"contest_id", contest},
                     {"distance", "517"}, {"app_kestrane_qso_pts", "686"}}));
  EXPECT_EQ(read.Records[1],
            (TFields{{"call", "LA9QQ"}, {"band", "23cm"}, {"rst_sent", "59"}, {"stx", "2"},
                     {"rst_rcvd", "57"}, {"srx", "3"}, {"gridsquare", "JO59"},
                     {"my_gridsquare", "JO89AB"}, {"station_callsign", "SM5XYZ/P"},
                     {"contest_id", contest}, {"distance", "290"}}));
  EXPECT_EQ(read.Records[2],
            (TFields{{"call", "DL?AA"}, {"qso_date", "20250906"}, {"time_on", "1410"},
                     {"band", "23cm"}, {"mode", "ATV"}, {"rst_sent", "5"}, {"rst_rcvd", "5"},
                     {"gridsquare", "JO31"}, {"my_gridsquare", "JO89AB"},
                     {"station_callsign", "SM5XYZ/P"}, {"contest_id", contest},
                     {"distance", "1015"}}));
  EXPECT_EQ(read.Records[27],
            (TFields{{"call", "SM7ZZZ"}, {"qso_date", "20250906"}, {"time_on", "1500"},
                     {"mode", "SSB"}, {"rst_sent", "59"}, {"stx", "4"}, {"rst_rcvd", "57"},
                     {"srx", "9"}, {"gridsquare", "JO65RS"}, {"my_gridsquare", "JO89AB"},
                     {"station_callsign", "SM5XYZ"}, {"contest_id", "Test Contest"},
                     {"distance", "397"}, {"app_kestrane_qso_pts", "266"}}));
}

// Text of a log that would forge a record of its own, were it taken for
// tags: it ends the record it stands in and makes one with CALL EVIL.
constexpr const char* kForged = "<EOR><CALL:4>EVIL<QSO_DATE:8>20250101<TIME_ON:4>1200<EOR>";

// Every place where a log's text reaches the ADIF, in either mode, holds
// tag-like text: each value is read back as one field of the record it
// belongs to, and no record or field comes of it. Fields have their
// lengths; the comment line before a header has none, and there '<' and '>'
// are written as '(' and ')'.
TEST(Adif3ReaderTest, NoTextOfALogBecomesAdifStructure) {
  struct TPlace {
    const char* Name;
    std::size_t Line;  // of the EDI file, from 0; the QSO lines are 39 and 40
    std::string Text;  // the whole line
  };
  const std::string forged = kForged;
  const TPlace places[] = {
      {"closing line", 41, "[END; X" + forged + "]"},
      {"closing line <beta>", 41, "[END; Logger <beta>]"},
      {"contest name", 1, "TName=" + forged},
      {"station call", 3, "PCall=" + forged},
      {"call", 39, "240506;1200;<EOR><A:4>EVIL;1;59;1;57;1;;JO31AA;1"},
      {"date", 39, "<EOR>X;1200;CALL1;1;59;1;57;1;;JO31AA;1"},
      {"time", 39, "240506;<EOR;CALL1;1;59;1;57;1;;JO31AA;1"},
      {"reports", 39, "240506;1200;CALL1;1;<E>;1;<E>;1;;JO31AA;1"},
      {"exchange", 39, "240506;1200;CALL1;1;59;1;57;1;" + forged + ";JO31AA;1"},
      {"locator", 39, "240506;1200;CALL1;1;59;1;57;1;;<EOR>X;1"},
      {"points", 39, "240506;1200;CALL1;1;59;1;57;1;;JO31AA;<EOR>1"},
  };
  test::TTempDir dir;
  for (const TPlace& place : places) {
    std::vector<std::string> lines = test::EdiLines({test::QsoLine(1), test::QsoLine(2)});
    ASSERT_EQ(lines.size(), 42u);
    lines[place.Line] = place.Text;
    const std::string log = dir.Write("log.edi", test::JoinLines(lines));
    for (const std::string options : {"", "--adif3"}) {
      SCOPED_TRACE(std::string(place.Name) + " " + options);
      const std::string output = dir.Path("out.adi");
      ASSERT_EQ(Convert(options, {log}, output), 0);
      const std::string text = test::ReadBytes(output);
      const TAdifFile read = ReadWithNpmReader(output, dir);
      ASSERT_EQ(read.Records.size(), 2u) << text;
      EXPECT_EQ(read.Records, RecordsAsWritten(text)) << text;
      EXPECT_EQ(read.Records[1].at("call"), "CALL2");
      for (const TFields& record : read.Records)
        for (const auto& [name, value] : record) {
          EXPECT_NE(value, "EVIL") << name;
          EXPECT_NE(name, "a");
        }
      // The header holds no field from the log either.
      EXPECT_EQ(read.Header.size(), options.empty() ? 2u : 5u) << text;
    }
  }
}

// The comment line of every block but the first stands among the records;
// the forged text there opens no field and ends no record. (The reader
// takes the "<adif_ver:4>1.00" and "<eoh>" lines of a later block for a
// record of their own, as for any file of several ADIF 1.00 blocks.)
TEST(Adif3ReaderTest, ForgedClosingLineOfALaterLogMakesNoRecord) {
  test::TTempDir dir;
  const std::string forged =
      dir.Write("forged.edi", test::JoinLines(test::EdiLines(
                                  {test::QsoLine(1), test::QsoLine(2)},
                                  std::string("[END; X") + kForged + "]")));
  const std::string output = dir.Path("out.adi");
  ASSERT_EQ(Convert("", {Data("nac-432.edi"), forged, forged}, output), 0);
  const TAdifFile read = ReadWithNpmReader(output, dir);
  std::vector<std::string> calls;
  for (const TFields& record : read.Records)
    if (!record.contains("adif_ver")) calls.push_back(record.at("call"));
  std::vector<std::string> expected = CallsOf(Data("nac-432.edi"));
  for (int log = 0; log < 2; ++log) expected.insert(expected.end(), {"CALL1", "CALL2"});
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(read.Records.size(), expected.size() + 2);
  EXPECT_EQ(read.Header.at("text").find("EVIL"), std::string::npos);
}

}  // namespace
}  // namespace kestrane
