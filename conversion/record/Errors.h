// SPDX-License-Identifier: MIT
#pragma once

// The errors that stop a conversion run. Each carries the message the user
// sees; nothing between the run and the front end catches them except to
// close files.

#include <stdexcept>
#include <string>

#include "IoError.h"

namespace kestrane {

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
