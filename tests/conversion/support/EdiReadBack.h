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
#include "ContestLog.h"
#include "EdiReader.h"
#include "Errors.h"
#include "LenientReader.h"
#include "TextWriter.h"

namespace kestrane::test {

// The record that ReadEdiFile fills from the EDI file at path, into log and
// century; the invalid-file report, or empty when the file was read whole.
inline std::string ReadStrictly(const std::string& path, TContestLog& log, TCentury& century) {
  std::string report;
  try {
    ReadEdiFile(path, log, century, [&](std::string_view message) { report = message; });
  } catch (const TSilentStop&) {
    EXPECT_FALSE(report.empty());
  }
  return report;
}

// Reads the EDI file at edi leniently and writes its QSOs as ADIF 3 to
// adif, as `kestrane-convert --lenient --adif3` does; returns the warnings
// as "LINE: TEXT" lines.
inline std::string WriteLenientAdif3(const std::string& edi, const std::string& adif) {
  std::string warnings;
  const TWarningReport report = [&](const TWarning& w) {
    warnings += std::to_string(w.Line) + ": " + w.Text + "\n";
  };
  const auto log = std::make_unique<TContestLog>();
  TCentury century;
  TReadPlace place;
  TTextWriter out(adif);
  TAdif3Writer writer(out, std::chrono::sys_days{std::chrono::year{2025} / 1 / 1});
  {
    TFileWarnings fileWarnings(edi, report);
    ReadEdiFileLeniently(edi, *log, century, [](std::string_view) {}, fileWarnings, place);
    writer.WriteLog(*log, fileWarnings);
  }
  out.Close();
  return warnings;
}

}  // namespace kestrane::test
