// SPDX-License-Identifier: MIT
#pragma once

// Conversions stopped by real failures of the file system, and what they
// report.

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "Conversion.h"
#include "IoError.h"
#include "RecordingSink.h"
#include "TestFiles.h"

namespace kestrane {

// Runs a conversion; returns "<code> <message>" of the I/O error that stopped
// it, or what else happened.
inline std::string IoFailure(const std::vector<std::string>& inputs, const std::string& output) {
  try {
    test::TNothingExpected sink;
    RunConversion(inputs, output, sink);
  } catch (const TIoError& error) {
    return std::to_string(error.Code()) + " " + error.what();
  } catch (const std::exception& error) {
    return std::string("other error: ") + error.what();
  }
  return "no error";
}

class IoErrorTest : public ::testing::Test {
 protected:
  test::TTempDir dir_;
  std::string log_ = dir_.Write("log.edi", test::JoinLines(test::EdiLinesWithQsos(3)));
};

}  // namespace kestrane
