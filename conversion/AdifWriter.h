#pragma once

#include <array>
#include <cstddef>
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

  // The longest value of a field is the contest name.
  static constexpr std::size_t kValueCapacity =
      decltype(TContestLog::ContestName)::kCapacity;
  static_assert(kValueCapacity < 100, "AddField writes lengths of two digits");
  // A record line has at most five fields, each an opening of at most 12
  // characters, a length of at most 2 digits, ">" and the value. So the line
  // is put together in place and a QSO costs no allocation.
  static constexpr std::size_t kLineCapacity = 5 * (12 + 2 + 1 + kValueCapacity);

  TTextWriter& out_;
  std::array<char, kLineCapacity> line_;
  std::size_t lineLength_ = 0;
};

}  // namespace kestrane
