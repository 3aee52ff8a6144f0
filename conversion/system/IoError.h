#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace kestrane {

// A failed step on a file. Code is 2 (file not found), 3 (a folder of the
// path is missing), 4 (no file handle left), 5 (access denied) or, for any
// other failure, the system's own error number. The message follows from the failure
// alone and never names the file; Path names it apart, for front ends that
// show it: the path as the run was given it, empty when not known.
class TIoError : public std::runtime_error {
 public:
  TIoError(int code, const std::string& message, std::string path = {})
      : std::runtime_error(message), code_(code), path_(std::move(path)) {}
  int Code() const { return code_; }
  const std::string& Path() const { return path_; }

 private:
  int code_;
  std::string path_;
};

}  // namespace kestrane
