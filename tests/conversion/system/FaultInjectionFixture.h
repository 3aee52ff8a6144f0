// SPDX-License-Identifier: MIT
#pragma once

// Three logs converted in one run, with what each run over them is to
// leave: the output of each log alone, the calls of a run that works, and
// the inputs as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Conversion.h"
#include "Errors.h"
#include "OpenFiles.h"
#include "RecordingSink.h"
#include "SameText.h"
#include "SysCallSpy.h"
#include "SystemErrors.h"
#include "TestFiles.h"

namespace kestrane::test {

inline constexpr const char* kOldOutput = "text of an earlier run\r\n";

inline std::string WithQsos(int count, const std::string& ending) {
  return JoinLines(EdiLinesWithQsos(count), ending);
}

class FaultInjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second log is larger than the read and write buffers, so that its
    // reading and its block take several calls each. The line endings vary
    // because partial reads must not change how lines are split.
    inputs_ = {dir_.Write("first.edi", WithQsos(2, "\r\n")),
               dir_.Write("second.edi", WithQsos(6000, "\r")),
               dir_.Write("third.edi", WithQsos(0, "\r\n") + "\x1a" + "after the end")};
    output_ = dir_.Path("out.adi");
    for (const std::string& input : inputs_)
      originals_[input] = {ReadBytes(input), std::filesystem::last_write_time(input)};

    for (const std::string& input : inputs_) {
      RunConversion({input}, output_, Unexpected());
      blocks_.push_back(ReadBytes(output_));
    }
    TSysCallSpy spy;
    RunConversion(inputs_, output_, Unexpected());
    reference_ = spy.Calls();
    full_ = ReadBytes(output_);
    ASSERT_EQ(full_, blocks_[0] + blocks_[1] + blocks_[2]);
    int readsOfSecond = 0;
    for (const TSysCall& call : reference_)
      readsOfSecond += call.Step == TStep::Read && call.Path == inputs_[1];
    ASSERT_GT(readsOfSecond, 1) << "the second log must take several reads";
    ASSERT_GT(spy.Count(TStep::Write), 2) << "the output must take several writes";
  }

  // The sink of runs that report nothing.
  static TDiagnosticSink& Unexpected() {
    static TNothingExpected sink;
    return sink;
  }

  // Replaces the output by the text of an earlier run, then converts.
  std::optional<TIoError> RunFailing(TDiagnosticSink& sink = Unexpected()) {
    dir_.Write("out.adi", kOldOutput);
    try {
      RunConversion(inputs_, output_, sink);
    } catch (const TIoError& error) {
      return error;
    }
    return std::nullopt;
  }

  std::string BlocksBefore(const std::string& input) const {
    std::string text;
    for (std::size_t k = 0; inputs_[k] != input; ++k) text += blocks_[k];
    return text;
  }

  // The position in the reference run of call number of step.
  std::size_t ReferenceIndex(TStep step, int number) const {
    for (std::size_t index = 0; index < reference_.size(); ++index)
      if (reference_[index].Step == step && --number == 0) return index;
    throw std::logic_error("no such call");
  }

  // What the output holds once call number of step failed: the text that
  // reached the file before it, and nothing of a log whose reading failed.
  std::string ExpectedOutput(TStep step, int number) const {
    const std::size_t failed = ReferenceIndex(step, number);
    const TSysCall& call = reference_[failed];
    if (step == TStep::Write) {
      std::size_t written = 0;
      for (std::size_t index = 0; index < failed; ++index)
        if (reference_[index].Step == TStep::Write) written += reference_[index].Bytes;
      return full_.substr(0, written);
    }
    if (call.Path == output_) return step == TStep::Open ? kOldOutput : full_;
    return BlocksBefore(call.Path);
  }

  // The files a run opens up to the failing call: none after it.
  std::vector<std::string> ExpectedOpened(TStep step, int number) const {
    const std::size_t failed = ReferenceIndex(step, number);
    std::vector<std::string> paths;
    for (std::size_t index = 0; index <= failed; ++index)
      if (reference_[index].Step == TStep::Open) paths.push_back(reference_[index].Path);
    return paths;
  }

  void ExpectInputsUnchanged() const {
    for (const auto& [input, original] : originals_) {
      EXPECT_TRUE(SameText(ReadBytes(input), original.first)) << input;
      EXPECT_EQ(std::filesystem::last_write_time(input), original.second) << input;
    }
  }

  // The files the process holds open, as far as the test's folder goes.
  TOpenFiles OpenNow() const { return OpenFiles(dir_.Path("")); }

  void ExpectNextRunWorks() const {
    RunConversion(inputs_, output_, Unexpected());
    EXPECT_TRUE(SameText(ReadBytes(output_), full_));
  }

  TTempDir dir_;
  std::vector<std::string> inputs_;
  std::string output_;
  std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> originals_;
  std::vector<std::string> blocks_;
  std::vector<TSysCall> reference_;
  std::string full_;
};

}  // namespace kestrane::test
