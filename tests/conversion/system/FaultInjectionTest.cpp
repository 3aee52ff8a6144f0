// SPDX-License-Identifier: MIT
// Makes each step on a file (open, read, write, close) fail in turn during a
// run over several logs, and checks what the user and the disk are left with:
// the designed message, exactly the text written before the failure, inputs
// untouched, no file left open, and a next run that works. Real failures of
// the system must leave the same state.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FaultInjectionFixture.h"

namespace kestrane::test {
namespace {

class EveryCallFails : public FaultInjectionTest,
                       public ::testing::WithParamInterface<TStep> {};

TEST_P(EveryCallFails, StopsWithItsErrorAndKeepsWhatWasWrittenBefore) {
  const TStep step = GetParam();
  int calls = 0;
  for (const TSysCall& call : reference_) calls += call.Step == step;
  for (int number = 1; number <= calls; ++number) {
    SCOPED_TRACE(std::string(StepName(step)) + " call " + std::to_string(number) +
                 " of " + std::to_string(calls));
    const auto descriptors = OpenNow();
    {
      TSysCallSpy spy;
      spy.Fail(step, number, kDeviceFailure.Error);
      const auto error = RunFailing();
      ASSERT_TRUE(error) << "the run did not stop";
      EXPECT_EQ(error->Code(), kDeviceFailure.Code);
      EXPECT_STREQ(error->what(), kDeviceFailure.Message);
      // The file whose step failed, as the run was given it.
      EXPECT_EQ(error->Diagnostic().Path, reference_[ReferenceIndex(step, number)].Path);
      EXPECT_TRUE(SameText(ReadBytes(output_), ExpectedOutput(step, number)));
      EXPECT_EQ(spy.OpenedPaths(), ExpectedOpened(step, number));
      for (const TSysCall& call : spy.Calls()) {
        if (call.Step == TStep::Open && call.Path != output_) {
          EXPECT_FALSE(call.ForWriting) << call.Path;
        }
      }
    }
    EXPECT_EQ(OpenNow(), descriptors);
    ExpectInputsUnchanged();
    ExpectNextRunWorks();
    if (HasFatalFailure() || HasNonfatalFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, EveryCallFails,
                         ::testing::Values(TStep::Open, TStep::Read, TStep::Write,
                                           TStep::Close),
                         [](const auto& info) { return std::string(StepName(info.param)); });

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
  for (const bool flushFails : {false, true}) {
    SCOPED_TRACE(flushFails ? "writing out the buffer fails too" : "closing fails too");
    const auto descriptors = OpenNow();
    {
      TSysCallSpy spy;
      spy.Fail(TStep::Read, firstReadOfSecond, kDeviceFailure.Error);
      spy.FailFrom(TStep::Close, 2, kDiskFull.Error);  // close 1 is the first log's
      if (flushFails) spy.FailFrom(TStep::Write, 1, kOtherDiskFull.Error);
      const auto error = RunFailing();
      ASSERT_TRUE(error);
      EXPECT_EQ(error->Code(), kDeviceFailure.Code);
      EXPECT_STREQ(error->what(), kDeviceFailure.Message);
      // The first block was still in the buffer when the read failed.
      EXPECT_EQ(ReadBytes(output_), flushFails ? "" : blocks_[0]);
      EXPECT_EQ(spy.Count(TStep::Close), 3);
    }
    EXPECT_EQ(OpenNow(), descriptors);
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
    if (closeFails) spy->Fail(TStep::Close, 2, kDeviceFailure.Error);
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
    EXPECT_EQ(spy->OpenedPaths(), (std::vector<std::string>{output_, inputs_[0], inputs_[1]}));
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
