// SPDX-License-Identifier: MIT
#include "Conversion.h"

#include <algorithm>
#include <optional>

#include "Adif3Writer.h"
#include "AdifWriter.h"
#include "Errors.h"
#include "LenientReader.h"
#include "File.h"
#include "FileDiagnostics.h"
#include "OutputFile.h"
#include "RunBuffers.h"
#include "TextWriter.h"

namespace kestrane {

// Converts a list of EDI inputs into one ADIF output, one input at a time. RunConversion first
// refuses an output that is also an input, then opens the output, sets up one of the two writers,
// and for each input fills the record through ReadInput and writes it out before the next reading.
// The record, the century and the buffers are shared by every input, so the inputs cannot be read
// side by side.
void CheckOutputIsNoInput(const std::vector<std::string>& inputs,
                          const std::string& output) {
  // An output that does not exist yet is none of the inputs; only one that
  // does is looked for among them, with one look at the system per input.
  const std::optional<TFileIdentity> outputFile = FileIdentity(output);
  if (!outputFile) return;
  for (const std::string& input : inputs)
    if (FileIdentity(input) == outputFile)
      throw TRunError("The output file " + output +
                      " is also one of the input files; choose another output file");
}

void ReadInput(const std::string& path, TContestLog& log, TCentury& century,
               TDiagnosticSink& sink, const TConversionOptions& options,
               std::span<char> buffer, TBadNumbers badNumbers) {
  if (options.Lenient)
    ReadEdiFileLeniently(path, log, century, sink, buffer);
  else
    ReadEdiFile(path, log, century, sink, buffer, badNumbers);
}

void RunConversion(const std::vector<std::string>& inputs, const std::string& output,
                   const TConversionOptions& options, TDiagnosticSink& sink) {
  if (!options.StandardOutput) CheckOutputIsNoInput(inputs, output);
  // About 940 KiB: made once per run and reused for every file.
  const TContestLogPtr log = NewContestLog();
  // These spans point into the memory log owns. log is declared before file and the writers, so it
  // is destroyed after them.
  const TRunBuffers buffers = RunBuffers(log);
  // Declared outside the loop, so what one reading leaves in it is there for the next input; the
  // order of the inputs can matter.
  TCentury century;
  std::optional<TOutputFile> file;
  if (options.StandardOutput)
    file.emplace(TFile::StandardOutput(), buffers.Output);
  else
    file.emplace(output, buffers.Output);
  // Refers to an object inside file, so file must not be emplaced again from here on.
  TTextWriter& out = file->Text();
  std::optional<TAdifWriter> adif;
  std::optional<TAdif3Writer> adif3;
  if (options.Adif3)
    adif3.emplace(out, options.Created, buffers.Adif3);
  else
    adif.emplace(out);
  // Marked once before any input, then again after each log, so a failure part way through a log
  // finds the last mark at the end of the log before.
  file->MarkWhole();
  for (const std::string& input : inputs) {
    ReadInput(input, *log, century, sink, options, buffers.Input);
    if (adif3) {
      TFileDiagnostics diagnostics(sink, input);
      adif3->WriteLog(*log, diagnostics);
    } else {
      adif->WriteBlock(*log);
    }
    file->MarkWhole();
    // Calling an empty std::function would throw, hence the test. A count below zero is passed on
    // as 0.
    if (options.Converted) options.Converted(input, std::max(log->QsoCount, 0));
  }
  file->Finish();
}

}  // namespace kestrane
