#include "ConversionOptions.h"

#include "AdifWriter.h"
#include "ContestLog.h"
#include "EdiReader.h"
#include "LenientReader.h"
#include "TextWriter.h"

namespace kestrane {

void RunConversion(const std::vector<std::string>& inputs,
                   const std::string& output, const TConversionOptions& options,
                   const TInvalidFileReport& report) {
  CheckOutputIsNoInput(inputs, output);
  const TContestLogPtr log = NewContestLog();
  TCentury century;
  TTextWriter out(output);
  TAdifWriter adif(out);
  for (const std::string& input : inputs) {
    TFileWarnings warnings(input, options.Warnings);
    if (options.Lenient)
      ReadEdiFileLeniently(input, *log, century, report, warnings);
    else
      ReadEdiFile(input, *log, century, report);
    adif.WriteBlock(*log);
    warnings.Report();
  }
  out.Close();
}

}  // namespace kestrane
