// SPDX-License-Identifier: MIT
#pragma once

// Three logs converted in one run, with what each run over them is to
// leave: the output of each log alone, the calls of a run that works, and
// the inputs as they were. The output is there before each run, and the
// run writes a new file that takes its place when it ends.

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

  // The output once a run stopped at the log input: the blocks of the logs
  // before, or, when there is none, the output as it was.
  std::string BlocksBefore(const std::string& input) const {
    std::string text;
    for (std::size_t k = 0; inputs_[k] != input; ++k) text += blocks_[k];
    return text.empty() ? kOldOutput : text;
  }

  // The output once a run stopped after bytes of its output reached the
  // new file: the whole blocks among them, or the output as it was.
  std::string WholeBlocksOf(std::size_t bytes) const {
    std::string text;
    for (const std::string& block : blocks_) {
      if (text.size() + block.size() > bytes) break;
      text += block;
    }
    return text.empty() ? kOldOutput : text;
  }

  // The position in the reference run of call number of step.
  std::size_t ReferenceIndex(TStep step, int number) const {
    for (std::size_t index = 0; index < reference_.size(); ++index)
      if (reference_[index].Step == step && --number == 0) return index;
    throw std::logic_error("no such call");
  }

  // How a run ends whose call number of step fails.
  struct TExpected {
    bool Stops = true;   // with the error injected
    std::string Path;    // the file the error names, as the run was given it
    std::string Output;  // what the output then holds
  };
  TExpected Expected(TStep step, int number) const {
    const std::size_t failed = ReferenceIndex(step, number);
    const TSysCall& call = reference_[failed];
    // The output as it is opened to be looked at: a failure to close it,
    // which wrote nothing, changes nothing.
    if (call.Path == output_) {
      if (step == TStep::Close) return {false, "", full_};
      return {true, output_, kOldOutput};
    }
    if (IsNewOutputFile(call.Path)) {
      if (step != TStep::Write) return {true, output_, kOldOutput};
      std::size_t written = 0;
      for (std::size_t index = 0; index < failed; ++index)
        if (reference_[index].Step == TStep::Write) written += reference_[index].Bytes;
      return {true, output_, WholeBlocksOf(written)};
    }
    return {true, call.Path, BlocksBefore(call.Path)};
  }

  // The files a run opens up to the failing call: none after it.
  std::vector<std::string> ExpectedOpened(TStep step, int number) const {
    const std::size_t failed = ReferenceIndex(step, number);
    std::vector<std::string> paths;
    for (std::size_t index = 0; index <= failed; ++index)
      if (reference_[index].Step == TStep::Open)
        paths.push_back(IsNewOutputFile(reference_[index].Path) ? kNewOutputFile
                                                                : reference_[index].Path);
    return paths;
  }

  // Nothing of a run is left beside the output.
  void ExpectNoNewFileLeft() const { EXPECT_EQ(LeftOutputFiles(dir_.Path("")), std::vector<std::string>{}); }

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
    ExpectNoNewFileLeft();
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
