#include "ConversionOptions.h"

#include <optional>

#include "Adif3Writer.h"
#include "AdifWriter.h"
#include "EdiReader.h"
#include "LenientReader.h"
#include "TextWriter.h"

namespace kestrane {

void ReadInput(const std::string& path, TContestLog& log, TCentury& century,
               const TInvalidFileReport& report, TFileWarnings& warnings,
               TReadPlace& place, const TConversionOptions& options) {
  place.Path = path;
  if (options.Lenient)
    ReadEdiFileLeniently(path, log, century, report, warnings, place);
  else
    ReadEdiFile(path, log, century, report, place);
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
  TCentury century;
  TReadPlace unwatched;
  TReadPlace& place = options.Place != nullptr ? *options.Place : unwatched;
  TTextWriter out(CreateRunOutput(output),
                  options.WriteBehind ? TTextWriter::TWriting::Behind : TTextWriter::TWriting::InLine,
                  options.WrittenInLine);
  // Whatever the run shows waits for the writes before it, so that a failed
  // write is shown first, as when writing in line.
  const TInvalidFileReport settledReport = [&](std::string_view message) {
    out.Settle();
    report(message);
  };
  TWarningReport settledWarnings;
  if (options.Warnings)
    settledWarnings = [&](const TWarning& warning) {
      out.Settle();
      options.Warnings(warning);
    };
  std::optional<TAdifWriter> adif;
  std::optional<TAdif3Writer> adif3;
  if (options.Adif3)
    adif3.emplace(out, options.Created);
  else
    adif.emplace(out);
  for (const std::string& input : inputs) {
    TFileWarnings warnings(input, settledWarnings);
    try {
      ReadInput(input, *log, century, settledReport, warnings, place, options);
    } catch (...) {
      // The same for an error of the input: a failed write stops the run
      // in its place.
      out.Settle();
      throw;
    }
    if (adif3)
      adif3->WriteLog(*log, warnings);
    else
      adif->WriteBlock(*log);
    warnings.Report();
  }
  out.Close();
}

}  // namespace kestrane
