// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ContestLog.h"
#include "ConversionOptions.h"
#include "InvalidFileReport.h"
#include "ReadPlace.h"
#include "Warnings.h"

namespace kestrane {

// Converts the EDI files at inputs, in order, into one ADIF file at output,
// as options say. The output is looked at first and replaced in one step
// when the run ends (TOutputFile). Returns when every file has been
// converted and the output is in its place. The ADIF 3 header is written
// before the first input is read.
//
// Stops at the first failure with TIoError, TConvertError, TRunError (the
// output is one of the inputs; nothing on disk is touched) or TSilentStop
// (an invalid file, already shown through report). The output then holds
// the blocks of the files converted before, or, when none was, stays as it
// was; no input file is left open.
void RunConversion(const std::vector<std::string>& inputs,
                   const std::string& output, const TConversionOptions& options,
                   const TInvalidFileReport& report);

// The desktop program's run: the options left as they are.
inline void RunConversion(const std::vector<std::string>& inputs,
                          const std::string& output, const TInvalidFileReport& report) {
  RunConversion(inputs, output, TConversionOptions{}, report);
}

// Creating the output would empty an input that is the same file before it
// is read: throws TRunError when output is one of inputs, before anything on
// disk changes.
void CheckOutputIsNoInput(const std::vector<std::string>& inputs,
                          const std::string& output);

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
