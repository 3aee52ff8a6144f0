/*
 * Converts a list of EDI files into one ADIF output, one file at a time: each input is read into a
 * log record shared by the run and written out before the next is read. The options pick the
 * reader and the writer, while the century and the read place carry over from file to file.
 */
#include "ConversionOptions.h"

#include <optional>

#include "Adif3Writer.h"
#include "AdifWriter.h"
#include "EdiReader.h"
#include "LenientReader.h"
#include "RunBuffers.h"
#include "TextWriter.h"

namespace kestrane {

void ReadInput(const std::string& path, TContestLog& log, TCentury& century,
               const TInvalidFileReport& report, TFileWarnings& warnings,
               TReadPlace& place, const TConversionOptions& options,
               std::span<char> buffer) {
  place.Path = path;
  if (options.Lenient)
    ReadEdiFileLeniently(path, log, century, report, warnings, place, buffer);
  else
    ReadEdiFile(path, log, century, report, place, buffer);
}

TPosixFile CreateRunOutput(const std::string& output) {
  return output == kStandardOutput ? TPosixFile::StandardOutput()
                                   : TPosixFile::CreateForWriting(output);
}

void RunConversion(const std::vector<std::string>& inputs,
                   const std::string& output, const TConversionOptions& options,
                   const TInvalidFileReport& report) {
  if (output != kStandardOutput) CheckOutputIsNoInput(inputs, output);
  const TContestLogPtr log = NewContestLog();
  const TRunBuffers buffers = RunBuffers(log);
  TCentury century;
  TReadPlace unwatched;
  // The readers are given a place in any case; when the caller asks for none, their updates land
  // in a local.
  TReadPlace& place = options.Place != nullptr ? *options.Place : unwatched;
  TTextWriter out(CreateRunOutput(output), buffers.Output);
  // Just one of the two is filled. Both write through out, so out is declared first and outlives
  // them.
  std::optional<TAdifWriter> adif;
  std::optional<TAdif3Writer> adif3;
  if (options.Adif3)
    adif3.emplace(out, options.Created, buffers.Adif3);
  else
    adif.emplace(out);
  for (const std::string& input : inputs) {
    TFileWarnings warnings(input, options.Warnings);
    ReadInput(input, *log, century, report, warnings, place, options, buffers.Input);
    if (adif3)
      adif3->WriteLog(*log, warnings);
    else
      adif->WriteBlock(*log);
    // Comes after the writing because WriteLog is handed the same warnings as the reader.
    warnings.Report();
  }
  out.Close();
}

}  // namespace kestrane
