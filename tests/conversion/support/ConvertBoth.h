// SPDX-License-Identifier: MIT
#pragma once

// Converts EDI text with the default reader or with lenient reading, through
// the run that kestrane-convert calls, and collects what the user would see.

#include <filesystem>
#include <string>
#include <vector>

#include "Conversion.h"
#include "RecordingSink.h"
#include "RunStop.h"
#include "TestFiles.h"

namespace kestrane::test {

struct TConverted {
  std::string Stop;  // what stopped the run: the invalid-file report or an error; "" when whole
  std::string Adif;
  std::vector<std::string> Warnings;  // "LINE: TEXT", grouped as the front ends show them
};

inline TConverted Convert(const TTempDir& dir, const std::string& bytes, bool lenient) {
  // New files rather than emptied ones: a file system may write an emptied
  // file's new data out at once when it is closed, which makes thousands of
  // runs slow.
  const std::string name = lenient ? "lenient.edi" : "default.edi";
  const std::string output = dir.Path("out.adi");
  std::filesystem::remove(dir.Path(name));
  std::filesystem::remove(output);
  const std::string input = dir.Write(name, bytes);
  TConverted result;
  TConversionOptions options;
  options.Lenient = lenient;
  TRecordingSink sink;
  result.Stop = RunStop({input}, output, options, sink);
  for (const TDiagnostic& diagnostic : sink.Diagnostics) EXPECT_EQ(diagnostic.Path, input);
  result.Warnings = sink.GroupedWarnings();
  result.Adif = ReadBytes(output);
  return result;
}

inline TConverted ConvertDefault(const TTempDir& dir, const std::string& bytes) {
  return Convert(dir, bytes, false);
}

inline TConverted ConvertLeniently(const TTempDir& dir, const std::string& bytes) {
  return Convert(dir, bytes, true);
}

}  // namespace kestrane::test
