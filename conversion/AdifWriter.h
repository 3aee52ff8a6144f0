#pragma once

#include <string>
#include <string_view>

#include "ContestLog.h"
#include "TextWriter.h"

namespace kestrane {

// Writes ADIF 1.00 blocks: for each EDI file its comment line,
// "<adif_ver:4>1.00", "<eoh>", then four lines per QSO. Values are written
// byte for byte as the record holds them.
class TAdifWriter {
 public:
  explicit TAdifWriter(TTextWriter& out) : out_(out) {}

  // Writes the block of the file whose record is log.
  void WriteBlock(const TContestLog& log);

 private:
  void AddField(std::string_view opening, std::string_view value);
  void EndLine();

  TTextWriter& out_;
  std::string line_;  // reused, so a QSO costs no allocation
};

}  // namespace kestrane
