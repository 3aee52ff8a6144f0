// SPDX-License-Identifier: MIT
#pragma once

// Real logs read for a map as a program reads them: with the default reader
// or the lenient one.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContestLog.h"
#include "LenientReader.h"
#include "MapLog.h"
#include "MessageLines.h"
#include "ReadEdiFile.h"
#include "StopError.h"

namespace kestrane::test {

inline std::string DataFile(const std::string& name) {
  return std::string(KESTRANE_TEST_DATA) + "/" + name;
}

enum class TReading { Default, Lenient };

// The map's data of the log at path; an invalid file fails the test.
inline TMapLog ReadMapLog(const std::string& path, TReading reading = TReading::Default) {
  const auto log = std::make_unique<TContestLog>();
  TCentury century;
  // Warnings are no concern of the map; an invalid file is.
  class TInvalidFileFails final : public TDiagnosticSink {
   public:
    void Report(const TDiagnostic& diagnostic) override {
      if (diagnostic.Kind == kLayoutKind) throw std::runtime_error(InvalidFileReport(diagnostic));
    }
  } sink;
  if (reading == TReading::Default)
    ReadEdiFile(path, *log, century, sink);
  else
    ReadEdiFileLeniently(path, *log, century, sink);
  return MapLogOf(*log);
}

}  // namespace kestrane::test
