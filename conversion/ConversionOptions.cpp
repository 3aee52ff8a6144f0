#include "ConversionOptions.h"

#include <optional>

#include "Adif3Writer.h"
#include "AdifWriter.h"
#include "ContestLog.h"
#include "EdiReader.h"
#include "TextWriter.h"

namespace kestrane {

void RunConversion(const std::vector<std::string>& inputs,
                   const std::string& output, const TConversionOptions& options,
                   const TInvalidFileReport& report) {
  CheckOutputIsNoInput(inputs, output);
  const TContestLogPtr log = NewContestLog();
  TCentury century;
  TTextWriter out(output);
  std::optional<TAdifWriter> adif;
  std::optional<TAdif3Writer> adif3;
  if (options.Adif3)
    adif3.emplace(out, options.Created);
  else
    adif.emplace(out);
  for (const std::string& input : inputs) {
    TFileWarnings warnings(input, options.Warnings);
    ReadEdiFile(input, *log, century, report);
    if (adif3)
      adif3->WriteLog(*log, warnings);
    else
      adif->WriteBlock(*log);
    warnings.Report();
  }
  out.Close();
}

}  // namespace kestrane
