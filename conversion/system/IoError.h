// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>

#include "StopError.h"

namespace kestrane {

// A failed step on a file. Code is 2 (file not found), 3 (a folder of the
// path is missing), 4 (no file handle left), 5 (access denied) or, for any
// other failure, the system's own error number. The message follows from
// the failure alone and never names the file; the diagnostic's Path names
// it apart, for front ends that show it: the path as the run was given it,
// empty when not known. Its line is 0: the failure concerns the file.
class TIoError : public TStopError {
 public:
  TIoError(int code, std::string message, std::string path = {})
      : TStopError(kIoKind, std::move(message), std::move(path)), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

// The error of a code as above: 2 to 5 have their own texts, any other code
// stands in the message as it is.
inline TIoError IoErrorWithCode(int code, const std::string& path) {
  switch (code) {
    case 2: return TIoError(2, "File not found", path);
    case 3: return TIoError(3, "Invalid filename", path);
    case 4: return TIoError(4, "Too many open files", path);
    case 5: return TIoError(5, "File access denied", path);
  }
  return TIoError(code, "I/O error " + std::to_string(code), path);
}

}  // namespace kestrane
