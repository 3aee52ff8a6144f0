// SPDX-License-Identifier: MIT
#include "NpmAdifReader.h"

#include <cstdio>

namespace kestrane::bench {

// Has a shell run the script under node and parses milliseconds, then records, from its output.
std::optional<TNpmReading> TimeNpmAdifReader(const std::string& path, int rounds) {
  const std::string command = "node '" KESTRANE_BENCH_SOURCE_DIR "/time-adif-reader.js' '" + path +
                              "' " + std::to_string(rounds) + " 2>/dev/null";
  FILE* const pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  TNpmReading reading;
  const bool read = std::fscanf(pipe, "%lf %ld", &reading.Milliseconds, &reading.Records) == 2;
  // pclose stands first in the test so that the child is reaped even when parsing failed.
  if (pclose(pipe) != 0 || !read) return std::nullopt;
  return reading;
}

}  // namespace kestrane::bench
