// SPDX-License-Identifier: MIT
#pragma once

// The conversion from ADIF logbooks to EDI contest logs, as a whole: the
// ADIF files read, their QSOs made into one contest log per band, and the
// logs written.

#include <cstddef>
#include <string>
#include <vector>

#include "ContestEntryBuilder.h"
#include "Diagnostic.h"

namespace kestrane {

// Where the EDI logs go.
struct TEdiOutput {
  enum class TKind {
    kFile,            // one log, at Path
    kFolder,          // one log per band, in the folder Path, named by EdiLogName
    kStandardOutput,  // one log
  };
  TKind Kind = TKind::kFile;
  std::string Path;
};

// A log that was written.
struct TWrittenEdiLog {
  std::string Band;  // "2m"
  std::string Path;  // empty for standard output
  std::size_t Qsos = 0;
};

// The contest logs of the ADIF files at inputs, merged, as options say
// (TContestEntryBuilder); nothing is written. Warnings go to sink. Stops
// with TAdifToEdiError where an input cannot be read as ADIF or the QSOs
// make no valid log, with TIoError where a file step fails.
std::vector<TContestEntry> MakeContestEntries(const std::vector<std::string>& inputs,
                                              const TEntryOptions& options, TDiagnosticSink& sink);

// The name of a log's file in a folder: its station call and band,
// "SM5XYZ_2m.edi", a character that a file name cannot hold ("SM5XYZ/P")
// written as '-'.
std::string EdiLogName(const TContestEntry& entry);

// Converts the ADIF files at inputs into EDI logs at output and returns
// them, in the order of their bands. Everything that stops the conversion
// but a failing file step is found before anything is written: logs of
// several bands where output is one log, and an output that is one of the
// inputs, stop with TAdifToEdiError too. The inputs are only read. A file
// of the same name is replaced.
std::vector<TWrittenEdiLog> ConvertAdifToEdi(const std::vector<std::string>& inputs,
                                             const TEdiOutput& output, const TEntryOptions& options,
                                             TDiagnosticSink& sink);

}  // namespace kestrane
