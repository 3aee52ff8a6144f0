// SPDX-License-Identifier: MIT
#pragma once

// Real logs read for a map as a program reads them: with the default reader
// or the lenient one.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContestLog.h"
#include "EdiReader.h"
#include "LenientReader.h"
#include "MapLog.h"

namespace kestrane::test {

inline std::string DataFile(const std::string& name) {
  return std::string(KESTRANE_TEST_DATA) + "/" + name;
}

enum class TReading { Default, Lenient };

// The map's data of the log at path; an invalid file fails the test.
inline TMapLog ReadMapLog(const std::string& path, TReading reading = TReading::Default) {
  const auto log = std::make_unique<TContestLog>();
  TCentury century;
  const TInvalidFileReport report = [&path](std::string_view message) {
    throw std::runtime_error(path + ": " + std::string(message));
  };
  if (reading == TReading::Default) {
    ReadEdiFile(path, *log, century, report);
  } else {
    const TWarningReport ignored = [](const TWarning&) {};
    TFileWarnings warnings(path, ignored);
    TReadPlace place;
    ReadEdiFileLeniently(path, *log, century, report, warnings, place);
  }
  return MapLogOf(*log);
}

}  // namespace kestrane::test
