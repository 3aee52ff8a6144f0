// SPDX-License-Identifier: MIT
// The ADIF reader on files as logging programs write them, and on files
// that break the format: every record read or every fault reported at its
// line, from a file on disk and from the same bytes in memory alike.

#include "AdifReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdifToEdiError.h"
#include "CollectedDiagnostics.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

using Lines = std::vector<std::string>;

// A record as "LINE CALL DATE TIME", then each other field kept as
// " NAME=value".
std::string Summary(const TLogbookQso& qso) {
  // Call, date and time are written even when empty, so their places in the text stay fixed.
  std::string text =
      std::to_string(qso.Line) + " " + qso.Call + " " + qso.QsoDate + " " + qso.TimeOn;
  const auto add = [&](const char* name, const std::string& value) {
    // An empty value leaves no trace, so the expected texts treat an absent field and an empty one
    // alike.
    if (!value.empty()) text += std::string(" ") + name + "=" + value;
  };
  add("BAND", qso.Band);
  add("FREQ", qso.Freq);
  add("MODE", qso.Mode);
  add("SUBMODE", qso.Submode);
  add("RST_SENT", qso.RstSent);
  add("RST_RCVD", qso.RstRcvd);
  add("STX", qso.Stx);
  add("SRX", qso.Srx);
  add("STX_STRING", qso.StxString);
  add("SRX_STRING", qso.SrxString);
  add("GRIDSQUARE", qso.Gridsquare);
  add("STATION_CALLSIGN", qso.StationCallsign);
  add("OPERATOR", qso.Operator);
  add("MY_GRIDSQUARE", qso.MyGridsquare);
  add("CONTEST_ID", qso.ContestId);
  return text;
}

// What one pass over an input gave, as plain text, so that two passes or a pass and its expected
// result compare with ==.
struct TRead {
  Lines Records;   // Summary of each
  Lines Warnings;  // "LINE KIND"
  std::string Error;  // "LINE KIND: TEXT" of the error that stopped it
};

// Turns a reader's whole run into a TRead, whether it ends at the end of input or in an error.
// Records read before the error are kept, so a case can expect both good records and the fault
// that follows them.
TRead ReadAll(TAdifReader& reader, test::TCollectedDiagnostics& diagnostics) {
  TRead read;
  // The same object serves for each record, so a value left over from the record before would show
  // in the next Summary. A case below has BAND=2m in its first record and no BAND in its second to
  // catch that.
  TLogbookQso qso;
  try {
    while (reader.Read(qso)) read.Records.push_back(Summary(qso));
  } catch (const TAdifToEdiError& error) {
    const TDiagnostic& d = error.Diagnostic();
    EXPECT_EQ(d.Severity, TSeverity::kError);
    EXPECT_EQ(d.Text, error.what());
    read.Error = std::to_string(d.Line) + " " + d.Kind + ": " + d.Text;
  }
  // Taken after the try block, so warnings given before an error are compared too.
  read.Warnings = diagnostics.LinesAndKinds();
  return read;
}

// One input and all that reading it must give. An empty Error means that the reader must reach the
// end without throwing, and empty Warnings that it must stay silent.
struct TReadCase {
  const char* Name;
  std::string Bytes;
  Lines Records;
  Lines Warnings;
  std::string Error;
};

// Each test hands a table of cases to ExpectReads, which passes each input to Read and compares
// the three parts of the result. Read itself checks that disk and memory agree, so a case needs to
// state its expectation only once.
class AdifReaderTest : public ::testing::Test {
 protected:
  // Uses EXPECT throughout, so one failing case does not hide the rest; the trace names the case.
  void ExpectReads(const std::vector<TReadCase>& cases) {
    for (const TReadCase& c : cases) {
      SCOPED_TRACE(c.Name);
      const TRead read = Read(c.Bytes);
      EXPECT_EQ(read.Records, c.Records);
      EXPECT_EQ(read.Warnings, c.Warnings);
      EXPECT_EQ(read.Error, c.Error);
    }
  }

  // Reads bytes from a file and from memory, which must read alike.
  TRead Read(const std::string& bytes) {
    // Each input is written under the same name. Both readers of the earlier input are gone by
    // then, as they live only within this call.
    const std::string path = dir_.Write("log.adi", bytes);
    test::TCollectedDiagnostics fromFile, fromMemory;
    TAdifReader fileReader(path, fromFile);
    const TRead read = ReadAll(fileReader, fromFile);
    // The path goes along with the bytes, so both readers are given the same name for their input.
    TAdifReader memoryReader(bytes, path, fromMemory);
    const TRead inMemory = ReadAll(memoryReader, fromMemory);
    EXPECT_EQ(inMemory.Records, read.Records);
    EXPECT_EQ(inMemory.Warnings, read.Warnings);
    EXPECT_EQ(inMemory.Error, read.Error);
    // Only the file reader's diagnostics are checked for their path; for the memory reader, lines,
    // kinds and error text are compared.
    for (const TDiagnostic& d : fromFile.All) EXPECT_EQ(d.Path, path);
    return read;
  }

  // GoogleTest makes a new fixture for each test, so each test has a directory object of its own.
  test::TTempDir dir_;
};

// The three fields that a record must have, without <EOR>, so that cases can add fields before
// closing it. LongValuesKeepTheirFirstBytes relies on the first 13 bytes being the whole CALL
// field.
const std::string kQso = "<CALL:5>DL1AB<QSO_DATE:8>20240506<TIME_ON:4>1415";

TEST_F(AdifReaderTest, FilesAsProgramsWriteThem) {
  const std::vector<TReadCase> cases = {
      {"no header: the file begins with '<'", kQso + "<EOR>\n" + kQso + "<EOR>\n",
       {"1 DL1AB 20240506 1415", "2 DL1AB 20240506 1415"}, {}, ""},
      {"a header after comment lines",
       "Exported by a logger\r\non a rainy day <3\r\n<ADIF_VER:5>3.1.4\r\n<PROGRAMID:4>Test\r\n"
       "<EOH>\r\n" + kQso + "<EOR>\r\n",
       {"6 DL1AB 20240506 1415"}, {}, ""},
      {"a header that begins with '<'",
       "<ADIF_VER:5>3.1.4 <PROGRAMID:4>Test <EOH>\n" + kQso + " <EOR>\n",
       {"2 DL1AB 20240506 1415"}, {}, ""},
      {"names, <EOR> and <EOH> in any case, with types",
       "x<eoh>\n<call:5:S>DL1AB<Qso_Date:8:D>20240506<time_on:6:T>141530<Band:2:E>2m<eor>\n"
       "<CALL:5>OH2ZZ<QSO_DATE:8>20240507<TIME_ON:4>0001<Eor>",
       {"2 DL1AB 20240506 141530 BAND=2m", "3 OH2ZZ 20240507 0001"}, {}, ""},
      {"every field a contest log needs",
       "<EOH><CALL:5>OH2ZZ <QSO_DATE:8>20240506 <TIME_ON:4>1415 <BAND:4>70cm "
       "<FREQ:8>432.2000 <MODE:4>MFSK <SUBMODE:3>FT4 <RST_SENT:3>-10 <RST_RCVD:3>+02 "
       "<STX:3>001 <SRX:2>17 <STX_STRING:10>001 JO89AB <SRX_STRING:3>ABC "
       "<GRIDSQUARE:8>KP20LF55 <STATION_CALLSIGN:8>SM5XYZ/P <OPERATOR:6>SM5XYZ "
       "<MY_GRIDSQUARE:6>JO89AB <CONTEST_ID:7>NAC-144 <EOR>",
       {"1 OH2ZZ 20240506 1415 BAND=70cm FREQ=432.2000 MODE=MFSK SUBMODE=FT4 RST_SENT=-10 "
        "RST_RCVD=+02 STX=001 SRX=17 STX_STRING=001 JO89AB SRX_STRING=ABC "
        "GRIDSQUARE=KP20LF55 STATION_CALLSIGN=SM5XYZ/P OPERATOR=SM5XYZ "
        "MY_GRIDSQUARE=JO89AB CONTEST_ID=NAC-144"},
       {}, ""},
      {"application-defined and user-defined fields passed over by their length",
       "<USERDEF1:3:N>EPC <USERDEF2:19:E>SweaterSize,{S,M,L} <EOH>\n"
       "<APP_LOG_NOTE:31><CALL:4>FAKE<QSO_DATE:8>19991231 " + kQso +
           "<EPC:5>12345<SweaterSize:1>M<APP_N1MM_ID:6>ab<cd><EOR>\n",
       {"2 DL1AB 20240506 1415"}, {}, ""},
      {"values as they stand, blanks and line ends included",
       "<EOH>\n<CALL:7> DL1AB <COMMENT:9>two\r\nlines<QSO_DATE:8>20240506<TIME_ON:4>1415<EOR>\n"
       "<CALL:5>OH2ZZ<QSO_DATE:8>20240506<TIME_ON:4>1416<EOR>",
       {"2 " + std::string(" DL1AB ") + " 20240506 1415", "4 OH2ZZ 20240506 1416"}, {}, ""},
      {"lines end in LF, CR LF or CR alone",
       "h\r<EOH>\r" + kQso + "<EOR>\r\n\n" + kQso + "<EOR>\n\r\r" + kQso + "<EOR>",
       {"3 DL1AB 20240506 1415", "5 DL1AB 20240506 1415", "8 DL1AB 20240506 1415"}, {}, ""},
      {"empty records and a byte-order mark",
       "\xEF\xBB\xBFh<EOH><EOR>\n" + kQso + "<EOR><EOR>\n<eor>",
       {"2 DL1AB 20240506 1415"}, {}, ""},
      {"a header without <EOH>: its fields go with the first record",
       "Log\n<ADIF_VER:5>3.1.4\n<PROGRAMID:4>Test\n" + kQso + "<EOR>\n",
       {"4 DL1AB 20240506 1415"}, {}, ""},
      {"two exports one after the other",
       "Log 1\n<EOH>\n" + kQso + "<EOR>\nLog 2\n<ADIF_VER:5>3.1.4\n<EOH>\n" + kQso + "<EOR>\n",
       {"3 DL1AB 20240506 1415", "7 DL1AB 20240506 1415"}, {}, ""},
      {"'<' in header text that opens no field",
       "Made by <Logger> v2 <see: the manual> <<< <x:y>\n<EOH>\n" + kQso + "<EOR>",
       {"3 DL1AB 20240506 1415"}, {}, ""},
      {"text between fields and a '<' that opens no tag",
       "<EOH>\n<CALL:5>DL1AB a < b <QSO_DATE:8>20240506 <- <TIME_ON:4>1415 <EOR>",
       {"2 DL1AB 20240506 1415"}, {}, ""},
      {"a tag without length in a record",
       "<EOH>\n<CALL:5>DL1AB<QSL><QSO_DATE:8>20240506<TIME_ON:4>1415<EOR>",
       {"2 DL1AB 20240506 1415"}, {"2 adif-tag"}, ""},
      {"a field given twice",
       "<EOH>\n" + kQso + "\n<CALL:5>OH2ZZ<EOR>",
       {"2 DL1AB 20240506 1415"}, {"3 adif-duplicate"}, ""},
      {"the last record without <EOR>",
       "<EOH>\n" + kQso + "<EOR>\n<CALL:5>OH2ZZ\n<QSO_DATE:8>20240506<TIME_ON:4>1416\n",
       {"2 DL1AB 20240506 1415", "3 OH2ZZ 20240506 1416"}, {"3 adif-no-eor"}, ""},
      {"fields after the last <EOR> that hold no QSO",
       "<EOH>\n" + kQso + "<EOR>\n<APP_X:1>1\n", {"2 DL1AB 20240506 1415"}, {}, ""},
      {"no record at all", "Just a header\n<EOH>\n", {}, {}, ""},
      {"an empty file", "", {}, {}, ""},
  };
  ExpectReads(cases);
}

TEST_F(AdifReaderTest, ValuesBeyondAsciiCountedInBytesOrInCharacters) {
  // "Göteborg" is 8 characters, 9 bytes; "Ørsted ÅÄÖ" 10 and 14.
  const std::string head = "<EOH>\n<CALL:5>SM6AB<QSO_DATE:8>20240506<TIME_ON:4>1415";
  const std::vector<TReadCase> cases = {
      {"bytes, field after field", head + "<SRX_STRING:9>G\xC3\xB6teborg<EOR>",
       {"2 SM6AB 20240506 1415 SRX_STRING=G\xC3\xB6teborg"}, {"2 adif-bytes"}, ""},
      {"characters, field after field", head + "<SRX_STRING:8>G\xC3\xB6teborg<EOR>",
       {"2 SM6AB 20240506 1415 SRX_STRING=G\xC3\xB6teborg"}, {"2 adif-characters"}, ""},
      {"bytes, a blank after",
       head + " <SRX_STRING:14>\xC3\x98rsted \xC3\x85\xC3\x84\xC3\x96 <EOR>",
       {"2 SM6AB 20240506 1415 SRX_STRING=\xC3\x98rsted \xC3\x85\xC3\x84\xC3\x96"},
       {"2 adif-bytes"}, ""},
      {"characters, a blank after",
       head + " <SRX_STRING:10>\xC3\x98rsted \xC3\x85\xC3\x84\xC3\x96 <EOR>",
       {"2 SM6AB 20240506 1415 SRX_STRING=\xC3\x98rsted \xC3\x85\xC3\x84\xC3\x96"},
       {"2 adif-characters"}, ""},
      {"characters at the end of the file", head + "<SRX_STRING:8>G\xC3\xB6teborg",
       {"2 SM6AB 20240506 1415 SRX_STRING=G\xC3\xB6teborg"},
       {"2 adif-characters", "2 adif-no-eor"}, ""},
      {"characters in a field passed over, the next field read whole",
       head + "<NAME:6>J\xC3\xBCrgen<SRX_STRING:3>ABC<EOR>",
       {"2 SM6AB 20240506 1415 SRX_STRING=ABC"}, {"2 adif-characters"}, ""},
      {"each way warned of once a file",
       head + "<SRX_STRING:8>G\xC3\xB6teborg<NAME:7>J\xC3\xBCrgen<EOR>\n" + kQso +
           "<NAME:6>J\xC3\xBCrgen<SRX_STRING:9>G\xC3\xB6teborg<EOR>",
       {"2 SM6AB 20240506 1415 SRX_STRING=G\xC3\xB6teborg",
        "3 DL1AB 20240506 1415 SRX_STRING=G\xC3\xB6teborg"},
       {"2 adif-characters", "2 adif-bytes"}, ""},
      // A Windows code page's byte is no UTF-8: its length counts bytes.
      {"bytes that are not UTF-8", head + "<SRX_STRING:8>G\xF6teborg<EOR>",
       {"2 SM6AB 20240506 1415 SRX_STRING=G\xF6teborg"}, {"2 adif-bytes"}, ""},
  };
  ExpectReads(cases);
}

TEST_F(AdifReaderTest, FaultsReportedAtTheirLines) {
  const std::vector<TReadCase> cases = {
      {"a value past the end of the file", "h\n<EOH>\n" + kQso + "<EOR>\n<CALL:50>OH2ZZ<EOR>\n",
       {"3 DL1AB 20240506 1415"}, {},
       "4 adif-past-end: the value of CALL (length 50) runs past the end of the file"},
      {"a length beyond any file", "<EOH>\r\n\r\n<NOTES:99999999999999999999999>abc",
       {}, {},
       "3 adif-past-end: the value of NOTES (length 4611686018427387904) runs past the end "
       "of the file"},
      {"a length that is not a number", "<EOH>\n" + kQso + "\n<GRIDSQUARE:6x>JO89AB<EOR>",
       {}, {}, "3 adif-length: the length '6x' of field GRIDSQUARE is not a number"},
      {"an empty length", "<EOH>\n<CALL:>DL1AB<EOR>", {}, {},
       "2 adif-length: the length '' of field CALL is not a number"},
      {"a negative length, in a file without header", "<CALL:-5>DL1AB<EOR>", {}, {},
       "1 adif-length: the length '-5' of field CALL is not a number"},
      {"a record without TIME_ON",
       "<EOH>\n" + kQso + "<EOR>\n\n<CALL:5>OH2ZZ\n<QSO_DATE:8>20240506<EOR>",
       {"2 DL1AB 20240506 1415"}, {},
       "4 adif-record: record without TIME_ON; every QSO needs CALL, QSO_DATE and TIME_ON"},
      {"a record of blanks and other fields",
       "<EOH>\n<CALL:2>  <BAND:2>2m<EOR>", {}, {},
       "2 adif-record: record without CALL, QSO_DATE and TIME_ON; every QSO needs CALL, "
       "QSO_DATE and TIME_ON"},
      {"the last record, without <EOR>, incomplete", "<EOH>\n<CALL:5>OH2ZZ", {}, {},
       "2 adif-record: record without QSO_DATE and TIME_ON; every QSO needs CALL, QSO_DATE "
       "and TIME_ON"},
  };
  ExpectReads(cases);
}

TEST_F(AdifReaderTest, LongValuesKeepTheirFirstBytes) {
  const std::string call(5000, 'A');
  // substr(13) drops "<CALL:5>DL1AB" from kQso, leaving date and time to complete the record with
  // the long call. The 5000 bytes must stay above kValueLimit, or nothing would be cut and no
  // adif-long would be due.
  const TRead read = Read("<EOH>\n<CALL:5000>" + call + kQso.substr(13) + "<EOR>");
  // Stops the test here if no record came, since the next line reads the first one.
  ASSERT_EQ(read.Records.size(), 1u);
  EXPECT_EQ(read.Records[0], "2 " + call.substr(0, TAdifReader::kValueLimit) + " 20240506 1415");
  EXPECT_EQ(read.Warnings, (Lines{"2 adif-long"}));
}

// Input that gives the reader nothing to hold on to passes through memory
// of a fixed size: a window moves over it.
TEST_F(AdifReaderTest, HostileInputReadWithoutEnd) {
  const std::vector<TReadCase> cases = {
      {"no '<' at all", std::string(3 << 20, 'x') + "\n", {}, {}, ""},
      {"'<' after '<'", std::string(3 << 20, '<'), {}, {}, ""},
      {"a tag that never closes", "<EOH><CALL" + std::string(1 << 20, 'L'), {}, {}, ""},
      {"a value longer than the window",
       "<EOH>\n<NOTES:3000000>" + std::string(3'000'000, 'n') + kQso + "<EOR>",
       {"2 DL1AB 20240506 1415"}, {}, ""},
  };
  ExpectReads(cases);
}

TEST_F(AdifReaderTest, AFileThatCannotBeOpened) {
  test::TCollectedDiagnostics diagnostics;
  try {
    // The constructor itself must throw; no Read is needed to find out that the file is not there.
    TAdifReader reader(dir_.Path("missing.adi"), diagnostics);
    // Reached only if nothing was thrown. Without it the test would pass in silence.
    FAIL() << "opened";
  } catch (const TIoError& error) {
    EXPECT_EQ(error.Code(), 2);
  }
}

}  // namespace
}  // namespace kestrane
