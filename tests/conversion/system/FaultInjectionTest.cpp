// SPDX-License-Identifier: MIT
// Makes each step on a file (open, read, write, close, and the sync and
// move that put the output in its place) fail in turn during a run over
// several logs, and checks what the user and the disk are left with: the
// designed message, an output of exactly the whole blocks written before
// the failure or else the output as it was, inputs untouched, no file left
// open or beside the output, and a next run that works. Real failures of
// the system must leave the same state.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FaultInjectionFixture.h"

namespace kestrane::test {
namespace {

class EveryCallFails : public FaultInjectionTest,
                       public ::testing::WithParamInterface<TStep> {};

TEST_P(EveryCallFails, StopsWithItsErrorAndKeepsWhatIsWhole) {
  const TStep step = GetParam();
  int calls = 0;
  for (const TSysCall& call : reference_) calls += call.Step == step;
  ASSERT_GT(calls, 0);
  for (int number = 1; number <= calls; ++number) {
    SCOPED_TRACE(std::string(StepName(step)) + " call " + std::to_string(number) +
                 " of " + std::to_string(calls));
    const TExpected expected = Expected(step, number);
    const auto descriptors = OpenNow();
    {
      TSysCallSpy spy;
      spy.Fail(step, number, kDeviceFailure.Error);
      const auto error = RunFailing();
      ASSERT_EQ(error.has_value(), expected.Stops);
      if (error) {
        EXPECT_EQ(error->Code(), kDeviceFailure.Code);
        EXPECT_STREQ(error->what(), kDeviceFailure.Message);
        EXPECT_EQ(error->Diagnostic().Path, expected.Path);
        EXPECT_EQ(spy.OpenedPaths(), ExpectedOpened(step, number));
      }
      EXPECT_TRUE(SameText(ReadBytes(output_), expected.Output));
      // Only the output and its new file are opened to be written.
      for (const TSysCall& call : spy.Calls()) {
        if (call.Step == TStep::Open && call.Path != output_ && !IsNewOutputFile(call.Path)) {
          EXPECT_FALSE(call.ForWriting) << call.Path;
        }
      }
    }
    EXPECT_EQ(OpenNow(), descriptors);
    ExpectNoNewFileLeft();
    ExpectInputsUnchanged();
    ExpectNextRunWorks();
    if (HasFatalFailure() || HasNonfatalFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, EveryCallFails,
                         ::testing::Values(TStep::Open, TStep::Read, TStep::Write,
                                           TStep::Close, TStep::Sync, TStep::Rename),
                         [](const auto& info) { return std::string(StepName(info.param)); });

// A run that works makes its new file beside the output, writes it, makes
// it last and only then moves it over the output, in one step.
TEST_F(FaultInjectionTest, TheNewFileTakesTheOutputsPlaceOnceItIsOnTheDisk) {
  std::vector<std::size_t> steps;
  std::string file;
  for (std::size_t index = 0; index < reference_.size(); ++index) {
    const TSysCall& call = reference_[index];
    if (!IsNewOutputFile(call.Path)) continue;
    EXPECT_EQ(std::filesystem::path(call.Path).parent_path(),
              std::filesystem::path(output_).parent_path());
    if (file.empty()) file = call.Path;
    EXPECT_EQ(call.Path, file);
    steps.push_back(index);
  }
  ASSERT_GE(steps.size(), 5u);
  EXPECT_EQ(reference_[steps.front()].Step, TStep::Open);
  EXPECT_TRUE(reference_[steps.front()].ForWriting);
  const TSysCall& last = reference_[steps.back()];
  EXPECT_EQ(last.Step, TStep::Rename);
  EXPECT_EQ(last.Target, output_);
  EXPECT_TRUE(last.Flags) << "the move replaces the output";
  EXPECT_EQ(steps.back() + 1, reference_.size());
  EXPECT_EQ(reference_[steps[steps.size() - 2]].Step, TStep::Close);
  EXPECT_EQ(reference_[steps[steps.size() - 3]].Step, TStep::Sync);
  // The output itself is opened to be written, first, and only looked at:
  // closed before any input is opened.
  EXPECT_EQ(reference_.front().Path, output_);
  EXPECT_EQ(reference_.front().Step, TStep::Open);
  EXPECT_TRUE(reference_.front().ForWriting);
  std::vector<TStep> outputSteps;
  for (const TSysCall& call : reference_)
    if (call.Path == output_) outputSteps.push_back(call.Step);
  EXPECT_EQ(outputSteps, (std::vector<TStep>{TStep::Open, TStep::Close}));
  EXPECT_EQ(reference_[2].Step, TStep::Close);
  EXPECT_EQ(reference_[2].Path, output_);
}

// The second write fails, in the middle of the second block (the first
// held the first block and the second's start): the new file is cut back
// to the first block, then takes the output's place. When cutting back, or
// making the file last, fails too, the output stays as it was, and when the
// new file cannot be removed either, it is all that is left of the run.
TEST_F(FaultInjectionTest, AFailedWriteCutsBackToTheWholeBlocks) {
  struct TCase {
    const char* Name;
    TStep AlsoFails;  // Write: nothing more fails
    std::string Output;
    std::size_t Left;
  };
  const TCase cases[] = {
      {"only the write", TStep::Write, blocks_[0], 0},
      {"cutting back", TStep::Truncate, kOldOutput, 0},
      {"making it last", TStep::Sync, kOldOutput, 0},
      {"cutting back and removing it", TStep::Truncate, kOldOutput, 1},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const auto descriptors = OpenNow();
    std::vector<TSysCall> calls;
    {
      TSysCallSpy spy;
      spy.Fail(TStep::Write, 2, kDiskFull.Error);
      if (test.AlsoFails != TStep::Write) spy.FailFrom(test.AlsoFails, 1, kDeviceFailure.Error);
      if (test.Left > 0) spy.FailFrom(TStep::Remove, 1, kDeviceFailure.Error);
      const auto error = RunFailing();
      ASSERT_TRUE(error);
      EXPECT_STREQ(error->what(), kDiskFull.Message);
      EXPECT_EQ(error->Diagnostic().Path, output_);
      calls = spy.Calls();
    }
    EXPECT_TRUE(SameText(ReadBytes(output_), test.Output));
    EXPECT_EQ(LeftOutputFiles(dir_.Path("")).size(), test.Left);
    const auto cut = std::find_if(calls.begin(), calls.end(),
                                  [](const TSysCall& call) { return call.Step == TStep::Truncate; });
    ASSERT_NE(cut, calls.end());
    EXPECT_TRUE(IsNewOutputFile(cut->Path));
#ifndef _WIN32
    EXPECT_EQ(cut->Bytes, blocks_[0].size());
#endif
    EXPECT_EQ(OpenNow(), descriptors);
    for (const std::string& name : LeftOutputFiles(dir_.Path("")))
      std::filesystem::remove(dir_.Path(name));
    ExpectInputsUnchanged();
    ExpectNextRunWorks();
  }
}

// A run that stops at its first log converted nothing: the output stays as
// it was, the new file goes; where no output was, an empty one is left, as
// a run that stops always left. A new file that cannot be removed is all
// that is left of the run.
TEST_F(FaultInjectionTest, AStopAtTheFirstLogLeavesTheOutputAsItWas) {
  for (const bool existed : {true, false}) {
    for (const bool removable : {true, false}) {
      SCOPED_TRACE(std::string(existed ? "an output" : "no output") +
                   (removable ? "" : ", the new file not removable"));
      const auto descriptors = OpenNow();
      {
        TSysCallSpy spy;
        spy.Fail(TStep::Read, 1, kDeviceFailure.Error);
        if (!removable) spy.FailFrom(TStep::Remove, 1, kDeviceFailure.Error);
        dir_.Write("out.adi", kOldOutput);
        if (!existed) std::filesystem::remove(output_);
        std::optional<TIoError> error;
        try {
          RunConversion(inputs_, output_, Unexpected());
        } catch (const TIoError& stop) {
          error = stop;
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Diagnostic().Path, inputs_[0]);
        EXPECT_EQ(spy.Count(TStep::Write), 0);
        // Where no output was, the empty file takes its place, unless one
        // has appeared meanwhile.
        EXPECT_EQ(spy.Count(TStep::Rename), existed ? 0 : 1);
        for (const TSysCall& call : spy.Calls()) {
          if (call.Step == TStep::Rename) {
            EXPECT_FALSE(call.Flags) << "replaces";
          }
        }
      }
      EXPECT_TRUE(std::filesystem::exists(output_));
      EXPECT_EQ(ReadBytes(output_), existed ? kOldOutput : "");
      EXPECT_EQ(LeftOutputFiles(dir_.Path("")).size(), existed && !removable ? 1u : 0u);
      for (const std::string& name : LeftOutputFiles(dir_.Path("")))
        std::filesystem::remove(dir_.Path(name));
      EXPECT_EQ(OpenNow(), descriptors);
    }
  }
  ExpectNextRunWorks();
}

// The message follows from the system's error alone, whichever step failed.
TEST_F(FaultInjectionTest, EachStepReportsTheSystemErrorAsDesigned) {
  const int lastClose = [&] {
    int count = 0;
    for (const TSysCall& call : reference_) count += call.Step == TStep::Close;
    return count;
  }();
  for (const TStepError& test : StepErrors(lastClose)) {
    SCOPED_TRACE(std::string(StepName(test.Step)) + " call " + std::to_string(test.Number) +
                 " error " + std::to_string(test.Error.Error));
    TSysCallSpy spy;
    spy.Fail(test.Step, test.Number, test.Error.Error);
    const auto error = RunFailing();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), test.Error.Code);
    EXPECT_STREQ(error->what(), test.Error.Message);
    EXPECT_EQ(ErrorBoxText(error->what()), std::string(test.Error.Message) + ".");
  }
}

// Interrupted calls are repeated and partial transfers continued: the output
// is the same as when every call moves everything at once.
TEST_F(FaultInjectionTest, InterruptedAndPartialTransfersGiveTheSameOutput) {
  for (const std::size_t limit : {1, 3, 4096, 0}) {
    for (const bool interrupt : {false, true}) {
      if (interrupt && !TSysCallSpy::kInterruptible) continue;
      SCOPED_TRACE("at most " + std::to_string(limit) + " bytes per call" +
                   (interrupt ? ", every other call interrupted" : ""));
      const auto descriptors = OpenNow();
      {
        TSysCallSpy spy;
        spy.LimitTransfer(limit);
        if (interrupt) spy.InterruptEveryOtherCall();
        EXPECT_FALSE(RunFailing());
      }
      EXPECT_TRUE(SameText(ReadBytes(output_), full_));
      EXPECT_EQ(OpenNow(), descriptors);
    }
  }
}

// The error that stopped the run is the one reported: closing the files and
// writing out the buffer on the way out may fail as well, and every
// descriptor is still released.
TEST_F(FaultInjectionTest, FailuresWhileStoppingDoNotHideTheFirstError) {
  const int firstReadOfSecond = [&] {
    int number = 0;
    for (const TSysCall& call : reference_)
      if (call.Step == TStep::Read && (++number, call.Path == inputs_[1])) return number;
    return 0;
  }();
  // Closes 1 and 2 are those of the output looked at and of the first log;
  // 3 is the second log's and 4 the new file's.
  struct TCase {
    const char* Name;
    int FirstClosingFailure;
    int LastClosingFailure;
    bool WritingOutFails;
    std::string Output;
  };
  const TCase cases[] = {
      {"closing the log fails too", 3, 3, false, blocks_[0]},
      {"closing both fails too", 3, 4, false, kOldOutput},
      {"writing out the buffer fails too", 0, 0, true, kOldOutput},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const auto descriptors = OpenNow();
    {
      TSysCallSpy spy;
      spy.Fail(TStep::Read, firstReadOfSecond, kDeviceFailure.Error);
      if (test.FirstClosingFailure > 0)
        spy.Fail(TStep::Close, test.FirstClosingFailure, kDiskFull.Error, test.LastClosingFailure);
      if (test.WritingOutFails) spy.FailFrom(TStep::Write, 1, kOtherDiskFull.Error);
      const auto error = RunFailing();
      ASSERT_TRUE(error);
      EXPECT_EQ(error->Code(), kDeviceFailure.Code);
      EXPECT_STREQ(error->what(), kDeviceFailure.Message);
      // The first block was still in the buffer when the read failed.
      EXPECT_TRUE(SameText(ReadBytes(output_), test.Output));
      EXPECT_EQ(spy.Count(TStep::Close), 4);
    }
    EXPECT_EQ(OpenNow(), descriptors);
    ExpectNoNewFileLeft();
    ExpectInputsUnchanged();
    ExpectNextRunWorks();
  }
}

// An invalid log is closed before its report is shown; when that close
// fails, the I/O error is shown instead of the report.
TEST_F(FaultInjectionTest, InvalidLogIsClosedBeforeItsReport) {
  inputs_[1] = dir_.Write("invalid.edi", "[REG1TEST;1]\r\nTName=x\r\nPCall=\r\n");
  for (const bool closeFails : {false, true}) {
    SCOPED_TRACE(closeFails ? "its close fails" : "its close works");
    const auto descriptors = OpenNow();
    auto spy = std::make_optional<TSysCallSpy>();
    // Close 1 is the output's, looked at, 2 the first log's.
    if (closeFails) spy->Fail(TStep::Close, 3, kDeviceFailure.Error);
    // Looks at the open files when the report comes.
    class TWatchingSink final : public TDiagnosticSink {
     public:
      explicit TWatchingSink(std::function<void()> look) : look_(std::move(look)) {}
      void Report(const TDiagnostic&) override { look_(); }

     private:
      std::function<void()> look_;
    };
    int reports = 0;
    bool inputOpenWhileReported = true;
    TWatchingSink sink([&] {
      ++reports;
      inputOpenWhileReported = false;
      for (const auto& descriptor : OpenNow())
        if (descriptor.second == inputs_[1]) inputOpenWhileReported = true;
    });
    std::optional<TIoError> error;
    bool silent = false;
    try {
      error = RunFailing(sink);
    } catch (const TSilentStop&) {
      silent = true;
    }
    EXPECT_EQ(silent, !closeFails);
    if (closeFails) {
      ASSERT_TRUE(error);
      EXPECT_STREQ(error->what(), kDeviceFailure.Message);
      EXPECT_EQ(reports, 0);
    } else {
      EXPECT_EQ(reports, 1);
      EXPECT_FALSE(inputOpenWhileReported);
    }
    EXPECT_EQ(ReadBytes(output_), blocks_[0]);
    EXPECT_EQ(spy->OpenedPaths(),
              (std::vector<std::string>{output_, kNewOutputFile, inputs_[0], inputs_[1]}));
    spy.reset();
    EXPECT_EQ(OpenNow(), descriptors);
  }
}

// The second log cannot be read, or the output not written, for real.
TEST_F(FaultInjectionTest, RealFailuresInTheMiddleOfARun) {
  const std::string folder = dir_.Path("folder.edi");
  std::filesystem::create_directory(folder);
  struct TCase {
    const char* Name;
    std::string Second;
    std::string Output;
    const char* Message;
  };
  const TCase cases[] = {
      {"missing file", dir_.Path("missing.edi"), output_, "File not found"},
      {"missing folder", dir_.Path("missing/log.edi"), output_, "Invalid filename"},
      {"folder", folder, output_, kFolderAsFile.Message},
      {"full disk", inputs_[1], kFullDevice, kDiskFull.Message},
  };
  const std::vector<std::string> logs = inputs_;
  for (const TCase& test : cases) {
    if (test.Output.empty()) continue;  // no such device on this system
    SCOPED_TRACE(test.Name);
    const auto descriptors = OpenNow();
    inputs_[1] = test.Second;
    dir_.Write("out.adi", kOldOutput);
    try {
      RunConversion(inputs_, test.Output, Unexpected());
      ADD_FAILURE() << "the run did not stop";
    } catch (const TIoError& error) {
      EXPECT_STREQ(error.what(), test.Message);
    }
    // A full device reads as endless zeros: only what went to a file is compared.
    if (test.Output == output_) {
      EXPECT_EQ(ReadBytes(output_), blocks_[0]);
    }
    EXPECT_EQ(OpenNow(), descriptors);
    inputs_ = logs;
    ExpectInputsUnchanged();
    ExpectNextRunWorks();
  }
}

}  // namespace
}  // namespace kestrane::test
