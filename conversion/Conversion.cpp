#include "Conversion.h"

#include "AdifWriter.h"
#include "ContestLog.h"
#include "EdiReader.h"
#include "Errors.h"
#include "PosixFile.h"
#include "RunBuffers.h"
#include "TextWriter.h"

namespace kestrane {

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

void RunConversion(const std::vector<std::string>& inputs,
                   const std::string& output, const TInvalidFileReport& report) {
  CheckOutputIsNoInput(inputs, output);
  // About 940 KiB: made once per run and reused for every file.
  const TContestLogPtr log = NewContestLog();
  const TRunBuffers buffers = RunBuffers(log);
  TCentury century;
  TReadPlace place;
  TTextWriter out(TPosixFile::CreateForWriting(output), buffers.Output);
  TAdifWriter adif(out);
  for (const std::string& input : inputs) {
    ReadEdiFile(input, *log, century, report, place, buffers.Input);
    adif.WriteBlock(*log);
  }
  out.Close();
}

}  // namespace kestrane
