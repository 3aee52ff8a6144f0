// SPDX-License-Identifier: MIT
#pragma once

// EDI logs that a test wrote, read back by our readers as a user's run
// would read them: strictly, as the desktop program and kestrane-convert
// read by default, and leniently into ADIF 3, as `--lenient --adif3` does.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Adif3Writer.h"
#include "AdifReader.h"
#include "CollectedDiagnostics.h"
#include "ContestEntry.h"
#include "ContestLog.h"
#include "EdiFields.h"
#include "MessageLines.h"
#include "ReadEdiFile.h"
#include "RecordingSink.h"
#include "EntryBand.h"
#include "Errors.h"
#include "FileDiagnostics.h"
#include "LenientReader.h"
#include "Maidenhead.h"
#include "TestFiles.h"
#include "TextWriter.h"

namespace kestrane::test {

// The record that ReadEdiFile fills from the EDI file at path, into log and
// century; the invalid-file report, or empty when the file was read whole.
inline std::string ReadStrictly(const std::string& path, TContestLog& log, TCentury& century) {
  TRecordingSink sink;
  try {
    ReadEdiFile(path, log, century, sink);
  } catch (const TSilentStop&) {
    EXPECT_FALSE(sink.InvalidFileReport().empty());
  }
  return sink.InvalidFileReport();
}

// Reads the EDI file at edi leniently and writes its QSOs as ADIF 3 to
// adif, as `kestrane-convert --lenient --adif3` does; returns the warnings
// as "LINE: TEXT" lines.
inline std::string WriteLenientAdif3(const std::string& edi, const std::string& adif) {
  TRecordingSink sink;
  const auto log = std::make_unique<TContestLog>();
  TCentury century;
  TTextWriter out(adif);
  TAdif3Writer writer(out, std::chrono::sys_days{std::chrono::year{2025} / 1 / 1});
  ReadEdiFileLeniently(edi, *log, century, sink);
  TFileDiagnostics diagnostics(sink, edi);
  writer.WriteLog(*log, diagnostics);
  out.Close();
  std::string warnings;
  for (const std::string& line : sink.GroupedWarnings()) warnings += line + "\n";
  return warnings;
}

// A serial number as EDI readers give it: without its leading zeros.
inline std::string PlainSerial(const std::string& serial) {
  return serial.empty() ? serial : std::to_string(std::stoll(serial));
}

// The strict reader converts the EDI log at path, which was written of
// entry, and finds the entry's QSOs, each value as the record keeps it.
inline void ExpectStrictReaderFinds(const std::string& path, const TContestEntry& entry) {
  const auto log = std::make_unique<TContestLog>();
  TCentury century;
  ASSERT_EQ(ReadStrictly(path, *log, century), "") << path;
  ASSERT_EQ(log->QsoCount, static_cast<std::int32_t>(entry.Qsos.size())) << path;
  EXPECT_EQ(log->ContestName.View(), entry.Header[kContestNameKey].substr(0, 75));
  EXPECT_EQ(log->StationCall.View(), entry.Header[kStationCallKey].substr(0, 14));
  EXPECT_EQ(log->StationLocator.View(), entry.Header[kStationLocatorKey]);
  bool inTable = false;
  PBandValue(*AdifBandNamed(entry.Band), inTable);
  EXPECT_EQ(log->Band.View(), inTable ? entry.Band : "");
  EXPECT_EQ(log->Comment.View(),
            "To EDI: Kestrane 1.0. Converted to ADIF by Kestrane v1.0 by Ulvmark.");
  for (std::size_t k = 0; k < entry.Qsos.size(); ++k) {
    const TEntryQso& qso = entry.Qsos[k];
    const TQsoEntry& read = log->Qsos[static_cast<int>(k) + 1];
    SCOPED_TRACE(path + " QSO " + std::to_string(k + 1));
    EXPECT_EQ(read.QsoDate.View(), std::string(century.View()) + qso.Date);
    EXPECT_EQ(read.QsoTime.View(), qso.Time);
    EXPECT_EQ(read.Call.View(), qso.Call.substr(0, 14));
    EXPECT_EQ(read.Mode.View(), kModeNames[static_cast<std::size_t>(qso.Mode)]);
    EXPECT_EQ(read.SentRst.View(), qso.SentRst.substr(0, 3));
    EXPECT_EQ(read.RcvdRst.View(), qso.RcvdRst.substr(0, 3));
    EXPECT_EQ(read.SentNr.View(), PlainSerial(qso.SentNr).substr(0, 4));
    EXPECT_EQ(read.RcvdNr.View(), PlainSerial(qso.RcvdNr).substr(0, 4));
    EXPECT_EQ(read.Locator.View(), qso.Locator);
    EXPECT_EQ(read.Points.View(), std::to_string(qso.Points));
  }
}

// Lenient reading of the EDI log at path, written of entry, into ADIF 3
// gives the entry's QSOs back: their calls, dates, times, reports, serial
// numbers, exchanges, locators and band. Returns the warnings of that
// conversion; the ADIF 3 goes into dir.
inline std::string ExpectAdif3GivesBack(const std::string& path, const TContestEntry& entry,
                                        const TTempDir& dir) {
  const std::string adif = dir.Path("back.adi");
  const std::string warnings = WriteLenientAdif3(path, adif);
  TCollectedDiagnostics diagnostics;
  TAdifReader reader(adif, diagnostics);
  TLogbookQso back;
  bool inTable = false;
  PBandValue(*AdifBandNamed(entry.Band), inTable);
  for (const TEntryQso& qso : entry.Qsos) {
    SCOPED_TRACE(path + " " + qso.Call + " " + qso.Time);
    if (!reader.Read(back)) {
      ADD_FAILURE() << "too few records";
      break;
    }
    EXPECT_EQ(back.Call, qso.Call);
    EXPECT_EQ(back.QsoDate.substr(2), qso.Date);
    EXPECT_EQ(back.TimeOn, qso.Time);
    EXPECT_EQ(back.RstSent, qso.SentRst);
    EXPECT_EQ(back.RstRcvd, qso.RcvdRst);
    EXPECT_EQ(back.Stx, PlainSerial(qso.SentNr));
    EXPECT_EQ(back.Srx, PlainSerial(qso.RcvdNr));
    EXPECT_EQ(back.SrxString, qso.Exchange);
    EXPECT_EQ(back.Gridsquare, IsLocator(qso.Locator) ? qso.Locator : "");
    EXPECT_EQ(back.Band, inTable ? entry.Band : "");
  }
  EXPECT_FALSE(reader.Read(back)) << "too many records";
  EXPECT_TRUE(diagnostics.All.empty());
  return warnings;
}

}  // namespace kestrane::test
