#pragma once

// The errors that stop a conversion run. Each carries the message the user
// sees; nothing between the run and the front end catches them except to
// close files.

#include <stdexcept>
#include <string>
#include <utility>

namespace kestrane {

// A failed step on a file. Code is 2 (file not found), 3 (a folder of the
// path is missing), 4 (no file handle left), 5 (access denied) or, for any
// other failure, the system's errno. The message follows from the failure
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

// Integer text that cannot be converted: "'%s' is not a valid integer value".
class TConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A run that cannot start because it would damage its own input.
class TRunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Ends a run whose error has already been shown to the user (an invalid EDI
// file). Front ends show nothing for it.
class TSilentStop : public std::exception {
 public:
  const char* what() const noexcept override { return ""; }
};

// The text of the application's error box for a message: one "." is
// appended when the last byte sorts after ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace kestrane
