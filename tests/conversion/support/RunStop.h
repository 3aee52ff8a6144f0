// SPDX-License-Identifier: MIT
#pragma once

// A run as a front end meets it, for tests that look at how it ended.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Conversion.h"
#include "Errors.h"
#include "RecordingSink.h"

namespace kestrane::test {

// Runs the conversion of inputs into output with options, its diagnostics
// into sink; returns what stopped it: the invalid-file report, another
// error's message, or "" for a whole run. The invalid-file report comes to
// the sink just before the silent stop that carries it, and only then.
inline std::string RunStop(const std::vector<std::string>& inputs, const std::string& output,
                           const TConversionOptions& options, TRecordingSink& sink) {
  try {
    RunConversion(inputs, output, options, sink);
  } catch (const TSilentStop& stop) {
    const std::string report = sink.InvalidFileReport();
    EXPECT_EQ(InvalidFileReport(stop.Diagnostic()), report);
    EXPECT_EQ(sink.Diagnostics.back().Kind, "layout") << "nothing after the report";
    return report;
  } catch (const TStopError& error) {
    EXPECT_EQ(sink.InvalidFileReport(), "");
    return error.what();
  }
  EXPECT_EQ(sink.InvalidFileReport(), "");
  return "";
}

// The same with the options left as they are, as the desktop program runs
// it, which reports nothing but an invalid file.
inline std::string RunStop(const std::vector<std::string>& inputs, const std::string& output) {
  TRecordingSink sink;
  const std::string stop = RunStop(inputs, output, TConversionOptions{}, sink);
  EXPECT_TRUE(sink.Warnings().empty()) << "the desktop program's run gives no warning";
  return stop;
}

}  // namespace kestrane::test
