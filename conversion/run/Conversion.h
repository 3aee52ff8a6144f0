// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ContestLog.h"
#include "ConversionOptions.h"
#include "Diagnostic.h"
#include "ReadEdiFile.h"

namespace kestrane {

// Converts the EDI files at inputs, in order, into one ADIF file at output,
// as options say. The output is looked at first and replaced in one step
// when the run ends (TOutputFile). Returns when every file has been
// converted and the output is in its place. The ADIF 3 header is written
// before the first input is read. The diagnostics of every reading and
// writing go to sink as they are found.
//
// Stops at the first failure with TIoError, TConvertError, TRunError (the
// output is one of the inputs; nothing on disk is touched) or TSilentStop
// (an invalid file, reported to sink just before); each carries its
// diagnostic. The output then holds the blocks of the files converted
// before, or, when none was, stays as it was; no input file is left open.
void RunConversion(const std::vector<std::string>& inputs, const std::string& output,
                   const TConversionOptions& options, TDiagnosticSink& sink);

// The desktop program's run: the options left as they are.
inline void RunConversion(const std::vector<std::string>& inputs, const std::string& output,
                          TDiagnosticSink& sink) {
  RunConversion(inputs, output, TConversionOptions{}, sink);
}

// Creating the output would empty an input that is the same file before it
// is read: throws TRunError when output is one of inputs, before anything on
// disk changes.
void CheckOutputIsNoInput(const std::vector<std::string>& inputs,
                          const std::string& output);

// Reads one input into log as the options say: the one step of a run that
// reads, shared with the file check so that both read alike. Throws as
// ReadEdiFile does, reads into buffer and meets bad numbers as it does (the
// lenient reader meets none).
void ReadInput(const std::string& path, TContestLog& log, TCentury& century,
               TDiagnosticSink& sink, const TConversionOptions& options,
               std::span<char> buffer = {}, TBadNumbers badNumbers = TBadNumbers::kStop);

}  // namespace kestrane
