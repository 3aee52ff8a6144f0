// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kestrane {

// Where a run stands in its inputs, kept up to date as it reads, so that once
// an error has stopped the run a front end can name the file and the line
// that caused it. The error's own message stays as the user is shown it
// elsewhere; the place is told apart.
struct TReadPlace {
  // The input being read, as the run was given it. Set by whoever hands the
  // place to a reader, before it starts.
  std::string Path;
  // The number of the line read last, 1 for the first line; 0 before any.
  // A reader sets it as it reads each line: a number that does not convert
  // stands on this line.
  int Line = 0;
  // When the reader stopped at a line that breaks the EDI layout: what the
  // line must be, as the invalid-file report names it ("PBand=").
  std::string Expected;
};

}  // namespace kestrane
