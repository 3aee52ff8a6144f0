// SPDX-License-Identifier: MIT
// The ADIF reader over generated logbooks and contest logs of every kind the
// benchmarks use, large enough that tags and values straddle the window's
// refills: the same records from the file and from memory, each at its
// line, and the values that the npm ADIF reader of the tests finds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AdifGenerator.h"
#include "AdifReader.h"
#include "CollectedDiagnostics.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

// Reads generated ADIF texts by separate routes and requires the same result from each. Twelve
// texts made from fixed seeds go through the reader once from disk and once from memory, while a
// small scan of the text supplies the line expected for each record. Where the build defines a
// Node.js path, a second test runs an npm reader as a child process and compares the field values
// one by one. Both tests check the record counts first, because the comparisons that follow go by
// index.
struct TGenerated {
  std::string Name;
  std::string Text;
};

// Seed 1 asks for a logbook of 1500 and seed 2 for one of 3000; ten contest logs of 700 follow.
// The seed is part of the name, so a failure's trace tells which text to generate again.
std::vector<TGenerated> GeneratedFiles() {
  std::vector<TGenerated> files;
  for (std::uint64_t seed = 1; seed <= 2; ++seed)
    files.push_back({"logbook " + std::to_string(seed),
                     bench::TAdifGenerator(seed).Logbook(1500 * static_cast<int>(seed))});
  // Seeds that give each of the three ways contest loggers write.
  for (std::uint64_t seed = 1000; seed < 1010; ++seed)
    files.push_back(
        {"contest log " + std::to_string(seed), bench::TAdifGenerator(seed).ContestLog(700)});
  return files;
}

// Entry k here and entry k of kFieldNames must mean the same field: the npm comparison pairs the
// two lists by index, so a field added or moved in one has to be added or moved in the other.
const std::vector<std::string TLogbookQso::*> kFields = {
    &TLogbookQso::Call,      &TLogbookQso::QsoDate,      &TLogbookQso::TimeOn,
    &TLogbookQso::Band,      &TLogbookQso::Freq,         &TLogbookQso::Mode,
    &TLogbookQso::Submode,   &TLogbookQso::RstSent,      &TLogbookQso::RstRcvd,
    &TLogbookQso::Stx,       &TLogbookQso::Srx,          &TLogbookQso::StxString,
    &TLogbookQso::SrxString, &TLogbookQso::Gridsquare,   &TLogbookQso::StationCallsign,
    &TLogbookQso::Operator,  &TLogbookQso::MyGridsquare, &TLogbookQso::ContestId,
};
// In lower case because they are looked up as they stand among the keys of the npm reader's
// listing. A name spelt otherwise would be found in no record and would count as empty.
const std::vector<std::string> kFieldNames = {
    "call",       "qso_date",   "time_on",          "band",     "freq",          "mode",
    "submode",    "rst_sent",   "rst_rcvd",         "stx",      "srx",           "stx_string",
    "srx_string", "gridsquare", "station_callsign", "operator", "my_gridsquare", "contest_id"};

// One record object is filled again by each call of Read, so the list gets copies. An error thrown
// by the reader is not caught here and fails the calling test.
std::vector<TLogbookQso> ReadAll(TAdifReader& reader) {
  std::vector<TLogbookQso> records;
  for (TLogbookQso qso; reader.Read(qso);) records.push_back(qso);
  return records;
}

// The line of each record's first field, found apart from the reader: the
// generated files hold no '<' but in their tags, and end their lines in LF
// or CR LF.
std::vector<int> RecordLines(const std::string& text) {
  std::vector<int> lines;
  int line = 1;
  // A text without an end-of-header tag starts outside any header, so its first field already
  // opens a record. Only the spellings in all capitals and all small letters are looked for.
  bool inRecord = false, inHeader = text.find("<EOH>") != std::string::npos ||
                                    text.find("<eoh>") != std::string::npos;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n') ++line;
    if (text[at] != '<') continue;
    // Four characters take in the '>', so a tag such as <EOR:0> does not pass for the end of a
    // record.
    const std::string tag = text.substr(at + 1, 4);
    if (tag == "EOH>" || tag == "eoh>") {
      inHeader = false;
    } else if (tag == "EOR>" || tag == "eor>") {
      inRecord = false;
    } else if (!inRecord && !inHeader) {
      inRecord = true;
      // The value's own line ends are added further down, so this is still the line of the '<'.
      lines.push_back(line);
    }
    // Past the value, which may hold a line end.
    const std::size_t colon = text.find(':', at), close = text.find('>', at);
    // In a tag without a length, such as <EOR>, the next ':' lies beyond the '>' or is npos, and
    // nothing is skipped.
    if (colon < close) {
      // stoul stops at the first character that is no digit, so a length with a type, "8:D", gives
      // 8.
      const std::size_t length = std::stoul(text.substr(colon + 1, close - colon - 1));
      for (std::size_t k = close + 1; k < close + 1 + length; ++k) line += text[k] == '\n';
      // Lands on the value's last byte, and the loop's ++at then steps past it. For <CALL:5>DL1AB
      // at 0, close is 7 and at becomes 12, the 'B'.
      at = close + length;
    }
  }
  return lines;
}

TEST(AdifReaderPropertyTest, GeneratedFilesReadAlikeFromFileAndMemoryEachRecordAtItsLine) {
  test::TTempDir dir;
  for (const TGenerated& file : GeneratedFiles()) {
    SCOPED_TRACE(file.Name);
    const std::string path = dir.Write("log.adi", file.Text);
    test::TCollectedDiagnostics fromFile, fromMemory;
    TAdifReader fileReader(path, fromFile);
    const std::vector<TLogbookQso> read = ReadAll(fileReader);
    TAdifReader memoryReader(file.Text, path, fromMemory);
    const std::vector<TLogbookQso> inMemory = ReadAll(memoryReader);
    const std::vector<int> lines = RecordLines(file.Text);
    ASSERT_EQ(read.size(), lines.size());
    ASSERT_EQ(inMemory.size(), lines.size());
    for (std::size_t k = 0; k < read.size(); ++k) {
      EXPECT_EQ(read[k].Line, lines[k]) << "record " << k;
      EXPECT_EQ(inMemory[k].Line, lines[k]) << "record " << k;
      for (const auto field : kFields) EXPECT_EQ(read[k].*field, inMemory[k].*field);
    }
    EXPECT_EQ(fromFile.LinesAndKinds(), fromMemory.LinesAndKinds());
  }
}

#ifdef KESTRANE_NODE
// The npm reader's listing, its values turned back into the bytes that it
// read as Latin-1 and wrote as UTF-8.
std::vector<std::map<std::string, std::string>> ReadWithNpmReader(const std::string& path,
                                                                  const test::TTempDir& dir) {
  const std::string reader = KESTRANE_ADIF_READER;
  // Throwing makes the test fail where the tools are absent, instead of passing without having
  // compared anything.
  if (std::string(KESTRANE_NODE).empty())
    throw std::runtime_error("Node.js was not found when the build was configured");
  if (!std::filesystem::exists(reader + "/node_modules/adif-parser-ts/package.json"))
    throw std::runtime_error("adif-parser-ts is missing: run scripts/install-deps.sh");
  const std::string listing = dir.Path("read.txt");
  const std::string command = std::string("'") + KESTRANE_NODE + "' '" + reader +
                              "/read-adif.js' '" + path + "' >'" + listing + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("the npm reader failed");
  std::vector<std::map<std::string, std::string>> records;
  std::istringstream lines(test::ReadBytes(listing));
  for (std::string line; std::getline(lines, line);) {
    std::string bytes;
    for (std::size_t k = 0; k < line.size(); ++k) {
      const auto c = static_cast<unsigned char>(line[k]);
      // A byte from 0x80 up became two in UTF-8, and ++k takes the second. 0xF6 arrives as C3 B6:
      // (C3 & 03) << 6 is C0, B6 & 3F is 36, together F6. This holds for characters up to U+00FF,
      // which is all that Latin-1 has.
      bytes +=
          c < 0x80 ? static_cast<char>(c) : static_cast<char>((c & 0x03) << 6 | (line[++k] & 0x3F));
    }
    std::istringstream parts(bytes);
    std::string kind, part;
    std::getline(parts, kind, '\t');
    if (kind != "record") continue;
    std::map<std::string, std::string>& record = records.emplace_back();
    while (std::getline(parts, part, '\t')) {
      // The first '=' ends the name; later ones belong to the value.
      const std::size_t equals = part.find('=');
      std::string value;
      for (std::size_t k = equals + 1; k < part.size(); ++k)
        if (part[k] != '\\') {
          value += part[k];
        } else {
          // Tabs part the fields and line ends part the records, so inside a value both come
          // escaped. Any other escaped character, the backslash among them, stands for itself.
          const char escaped = part[++k];
          value += escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped == 'n' ? '\n' : escaped;
        }
      record[part.substr(0, equals)] = value;
    }
  }
  return records;
}

TEST(AdifReaderPropertyTest, AnotherReaderFindsTheSameValues) {
  test::TTempDir dir;
  for (const TGenerated& file : GeneratedFiles()) {
    SCOPED_TRACE(file.Name);
    const std::string path = dir.Write("log.adi", file.Text);
    test::TCollectedDiagnostics diagnostics;
    TAdifReader reader(path, diagnostics);
    const std::vector<TLogbookQso> read = ReadAll(reader);
    const auto other = ReadWithNpmReader(path, dir);
    ASSERT_EQ(read.size(), other.size());
    for (std::size_t k = 0; k < read.size(); ++k)
      for (std::size_t f = 0; f < kFields.size(); ++f) {
        const auto found = other[k].find(kFieldNames[f]);
        // A field missing from the npm record equals an empty one in ours, since TLogbookQso holds
        // plain strings and cannot tell the two apart.
        EXPECT_EQ(read[k].*kFields[f], found == other[k].end() ? "" : found->second)
            << "record " << k << " " << kFieldNames[f];
      }
  }
}
#endif

}  // namespace
}  // namespace kestrane
