// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

#include "IoError.h"

namespace kestrane {

// A write to a pipe whose reader has closed it (EPIPE; ERROR_NO_DATA or
// ERROR_BROKEN_PIPE on Windows): an I/O error like any other, which a front
// end writing to standard output may take for the end its reader chose.
class TClosedPipe : public TIoError {
 public:
  explicit TClosedPipe(TIoError error) : TIoError(std::move(error)) {}
};

}  // namespace kestrane
