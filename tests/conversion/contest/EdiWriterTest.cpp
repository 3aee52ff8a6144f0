// SPDX-License-Identifier: MIT
// EDI logs as the writer lays them out, byte for byte.

#include "EdiWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AdifToEdiError.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

// Entries filled in by hand go to WriteEdiFile, and the bytes of the file are compared, with no
// builder in between. SmallEntry is the common starting point, which the later tests bend to carry
// text that could break the layout, or too many QSOs. Index finds the slot of a header key and
// needs a key that the table knows, since it dereferences the result unchecked.
std::size_t Index(std::string_view key) { return *EdiHeaderIndex(key); }

TContestEntry SmallEntry() {
  TContestEntry entry;
  entry.Band = "2m";
  entry.Header[Index("TName")] = "NAC 144";
  entry.Header[Index("TDate")] = "20240507;20240507";
  entry.Header[Index("PCall")] = "SM5XYZ";
  entry.Header[Index("PWWLo")] = "JO89AB";
  entry.Header[Index("PBand")] = "144 MHz";
  // A ';' is kept in a header value, whereas in a QSO field the writer replaces it.
  entry.Header[Index("SAntH")] = "18;95";
  entry.Header[Index("CQSOs")] = "2;1";
  entry.Header[Index("CODXC")] = "OH2ZZ;KP20LF;518";
  // The empty remark is written as a blank line and not skipped.
  entry.Remarks = {"Portable on the hill.", ""};
  TEntryQso first;
  first.Date = "240507";
  first.Time = "1802";
  first.Call = "OH2ZZ";
  first.Mode = 1;
  first.SentRst = "59";
  first.SentNr = "001";
  first.RcvdRst = "57";
  first.RcvdNr = "025";
  first.Locator = "KP20LF";
  first.Points = 518;
  first.NewSquare = true;
  // Date and locator carry over from first; what differs is set below.
  TEntryQso second = first;
  second.Time = "1803";
  second.Call = "OH2ZZ";
  second.Mode = 7;
  second.SentRst = "-10";
  second.SentNr = "002";
  second.RcvdRst = "+02";
  second.RcvdNr = "";
  second.Exchange = "EX";
  second.Points = 0;
  second.NewSquare = false;
  second.Dupe = true;
  entry.Qsos = {first, second};
  return entry;
}

TEST(EdiWriterTest, TheLayoutByteForByte) {
  test::TTempDir dir;
  const std::string path = dir.Path("log.edi");
  WriteEdiFile(path, SmallEntry());
  // Keys without a value still get their line, such as "PExch=". After the points, N stands in the
  // second field and D in the fourth, and 0 points are written as 0, not left empty.
  EXPECT_EQ(test::ReadBytes(path),
            "[REG1TEST;1]\r\n"
            "TName=NAC 144\r\nTDate=20240507;20240507\r\nPCall=SM5XYZ\r\nPWWLo=JO89AB\r\n"
            "PExch=\r\nPAdr1=\r\nPAdr2=\r\nPSect=\r\nPBand=144 MHz\r\nPClub=\r\nRName=\r\n"
            "RCall=\r\nRAdr1=\r\nRAdr2=\r\nRPoCo=\r\nRCity=\r\nRCoun=\r\nRPhon=\r\nRHBBS=\r\n"
            "MOpe1=\r\nMOpe2=\r\nSTXEq=\r\nSPowe=\r\nSRXEq=\r\nSAnte=\r\nSAntH=18;95\r\n"
            "CQSOs=2;1\r\nCQSOP=\r\nCWWLs=\r\nCWWLB=\r\nCExcs=\r\nCExcB=\r\nCDXCs=\r\nCDXCB=\r\n"
            "CToSc=\r\nCODXC=OH2ZZ;KP20LF;518\r\n"
            "[Remarks]\r\nPortable on the hill.\r\n\r\n"
            "[QSORecords;2]\r\n"
            "240507;1802;OH2ZZ;1;59;001;57;025;;KP20LF;518;;N;;\r\n"
            "240507;1803;OH2ZZ;7;-10;002;+02;;EX;KP20LF;0;;;;D\r\n"
            "[END;Kestrane 1.0]\r\n");
}

TEST(EdiWriterTest, NothingBreaksTheLayout) {
  TContestEntry entry = SmallEntry();
  entry.Header[Index("RName")] = "Bj\xC3\xB6rn\r\nPBand=432 MHz";
  // The writer puts a blank before a remark that starts like a section, so a reader does not take
  // it for one.
  entry.Remarks = {"[QSORecords;1]", "tab\there"};
  entry.Qsos.resize(1);
  entry.Qsos[0].Call = "OH2;ZZ";
  entry.Qsos[0].Exchange = "a\x01;b";
  entry.Qsos[0].Locator = "KP20\x7F\xFF";
  // A mode outside the one-digit codes comes out as 0.
  entry.Qsos[0].Mode = 12;
  test::TTempDir dir;
  const std::string path = dir.Path("log.edi");
  WriteEdiFile(path, entry);
  const std::string text = test::ReadBytes(path);
  EXPECT_NE(text.find("\r\nRName=Bj??rn??PBand=432 MHz\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n[Remarks]\r\n [QSORecords;1]\r\ntab?here\r\n[QSORecords;1]\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\n240507;1802;OH2?ZZ;0;59;001;57;025;a??b;KP20??;518;;N;;\r\n"),
            std::string::npos)
      << text;
}

TEST(EdiWriterTest, MoreQsosThanALogHoldsWriteNothing) {
  TContestEntry entry = SmallEntry();
  // One more than fits, filled up with copies of the first QSO.
  entry.Qsos.resize(kEdiQsoLimit + 1, entry.Qsos[0]);
  test::TTempDir dir;
  const std::string path = dir.Path("log.edi");
  try {
    WriteEdiFile(path, entry);
    FAIL() << "written";
  } catch (const TAdifToEdiError& error) {
    EXPECT_STREQ(error.what(), "10000 QSOs on 2m: an EDI log holds at most 9999");
  }
  // The directory is new, so a file here could only come from the refused call: the limit is
  // checked before anything is created.
  EXPECT_FALSE(std::filesystem::exists(test::PathOf(path)));
  // Exactly the limit still passes, which pins the bound at 9999.
  entry.Qsos.resize(kEdiQsoLimit);
  WriteEdiFile(path, entry);
  EXPECT_NE(test::ReadBytes(path).find("[QSORecords;9999]\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kestrane
