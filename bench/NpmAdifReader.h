// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace kestrane::bench {

// The npm ADIF reader that the tests read ADIF back with (adif-parser-ts,
// installed in tests/adif-reader), timed by time-adif-reader.js under
// Node.js.
struct TNpmReading {
  double Milliseconds = 0;  // of one parse of the file's text
  long Records = 0;
};

// Its parse of the ADI file at path, the median of rounds, the text read
// beforehand; nothing where Node.js or the package is missing.
std::optional<TNpmReading> TimeNpmAdifReader(const std::string& path, int rounds);

}  // namespace kestrane::bench
