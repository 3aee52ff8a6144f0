#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ContestLog.h"
#include "Conversion.h"
#include "ReadPlace.h"
#include "PosixFile.h"
#include "Warnings.h"

namespace kestrane {

// What the command-line converter's options change in a run. Left as they
// are, the run is exactly the desktop program's.
struct TConversionOptions {
  // Where the warnings of the inputs go, grouped per file.
  TWarningReport Warnings;
  // One ADIF 3.1.4 file (TAdif3Writer) in place of the ADIF 1.00 blocks.
  bool Adif3 = false;
  // The ADIF 3 header's CREATED_TIMESTAMP: when the options were made.
  std::chrono::sys_seconds Created =
      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  // When set, the run keeps it up to date as it reads each input, so that
  // after a stop it names the input and the line being read. Owned by the
  // caller; it must outlive the run.
  TReadPlace* Place = nullptr;
  // Read the inputs as contest programs write them (ReadEdiFileLeniently),
  // warning of every departure from the layout that changes what is read.
  bool Lenient = false;
};

// The output that stands for standard output, as command-line tools spell
// it. A file of that name is written as ./- .
inline constexpr std::string_view kStandardOutput = "-";

// The output of a run shaped by options: standard output for
// kStandardOutput, else the file at output, created or emptied.
TPosixFile CreateRunOutput(const std::string& output);

// RunConversion as shaped by options: the same record, the same order of
// reading and writing and the same stops and errors as the run above. The
// ADIF goes to standard output when output is kStandardOutput; the refusal
// of an output that is one of the inputs does not apply to it. The ADIF 3
// header is written before the first input is read.
void RunConversion(const std::vector<std::string>& inputs,
                   const std::string& output, const TConversionOptions& options,
                   const TInvalidFileReport& report);

// Reads one input into log as the options say: the one step of a run that
// reads, shared with the file check so that both read alike. Warnings of the
// reading go to warnings (the strict reader gives none). Sets place's Path
// to path and keeps its line up to date. Throws as ReadEdiFile does, and
// reads into buffer as it does.
void ReadInput(const std::string& path, TContestLog& log, TCentury& century,
               const TInvalidFileReport& report, TFileWarnings& warnings,
               TReadPlace& place, const TConversionOptions& options,
               std::span<char> buffer = {});

}  // namespace kestrane
