// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Errors.h"
#include "ReadEdiFile.h"
#include "RecordingSink.h"
#include "TestFiles.h"

namespace kestrane::test {

// Reads EDI text with ReadEdiFile into one record, as a run does, and
// records the invalid-file report.
class ReaderFixture : public ::testing::Test {
 protected:
  // Returns the invalid-file report, or empty when the file was read whole.
  std::string Read(const std::string& bytes) {
    const std::string path = dir_.Write("log.edi", bytes);
    TRecordingSink sink;
    try {
      ReadEdiFile(path, *log_, century_, sink);
    } catch (const TSilentStop& stop) {
      EXPECT_EQ(sink.Diagnostics.size(), 1u) << "a silent stop reports one diagnostic";
      if (!sink.Diagnostics.empty()) {
        EXPECT_EQ(stop.Diagnostic().Text, sink.Diagnostics.front().Text);
        EXPECT_EQ(stop.Diagnostic().Expected, sink.Diagnostics.front().Expected);
      }
      EXPECT_STREQ(stop.what(), "");
      return sink.InvalidFileReport();
    }
    EXPECT_TRUE(sink.Diagnostics.empty()) << "the default reader gives no warning";
    return {};
  }

  std::string Read(const std::vector<std::string>& lines) { return Read(JoinLines(lines)); }

  std::string ReportFor(int line, const std::string& key) const {
    return "Error: file " + dir_.Path("log.edi") + " is not an vaild edi file (line" +
           std::to_string(line) + " must be '" + key + "')";
  }

  TTempDir dir_;
  std::unique_ptr<TContestLog> log_ = std::make_unique<TContestLog>();
  TCentury century_;
};

}  // namespace kestrane::test
