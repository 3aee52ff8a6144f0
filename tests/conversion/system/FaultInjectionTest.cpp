// Makes each step on a file (open, read, write, close) fail in turn during a
// run over several logs, and checks what the user and the disk are left with:
// the designed message, exactly the text written before the failure, inputs
// untouched, no descriptor left open, and a next run that works. Real
// failures of the system must leave the same state.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Conversion.h"
#include "Errors.h"
#include "SameText.h"
#include "SysCallSpy.h"
#include "TestFiles.h"

namespace kestrane::test {
namespace {

constexpr const char* kOldOutput = "text of an earlier run\r\n";

std::string WithQsos(int count, const std::string& ending) {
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

  static TInvalidFileReport Unexpected() {
    return [](std::string_view message) { ADD_FAILURE() << "reported: " << message; };
  }

  // Replaces the output by the text of an earlier run, then converts.
  std::optional<TIoError> RunFailing(const TInvalidFileReport& report = Unexpected()) {
    dir_.Write("out.adi", kOldOutput);
    try {
      RunConversion(inputs_, output_, report);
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

class EveryCallFails : public FaultInjectionTest,
                       public ::testing::WithParamInterface<TStep> {};

TEST_P(EveryCallFails, StopsWithItsErrorAndKeepsWhatWasWrittenBefore) {
  const TStep step = GetParam();
  int calls = 0;
  for (const TSysCall& call : reference_) calls += call.Step == step;
  for (int number = 1; number <= calls; ++number) {
    SCOPED_TRACE(std::string(StepName(step)) + " call " + std::to_string(number) +
                 " of " + std::to_string(calls));
    const auto descriptors = OpenFileDescriptors();
    {
      TSysCallSpy spy;
      spy.Fail(step, number, EIO);
      const auto error = RunFailing();
      ASSERT_TRUE(error) << "the run did not stop";
      EXPECT_EQ(error->Code(), EIO);
      EXPECT_STREQ(error->what(), "I/O error 5");
      // The file whose step failed, as the run was given it.
      EXPECT_EQ(error->Path(), reference_[ReferenceIndex(step, number)].Path);
      EXPECT_TRUE(SameText(ReadBytes(output_), ExpectedOutput(step, number)));
      EXPECT_EQ(spy.OpenedPaths(), ExpectedOpened(step, number));
      for (const TSysCall& call : spy.Calls()) {
        if (call.Step == TStep::Open && call.Path != output_) {
          EXPECT_EQ(call.Flags & O_ACCMODE, O_RDONLY) << call.Path;
        }
      }
    }
    EXPECT_EQ(OpenFileDescriptors(), descriptors);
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
  struct TCase {
    TStep Step;
    int Number;
    int Error;
    int Code;
    const char* Message;
  };
  const TCase cases[] = {
      {TStep::Open, 1, EACCES, 5, "File access denied"},
      {TStep::Open, 1, EROFS, 5, "File access denied"},
      {TStep::Open, 1, ENOSPC, 28, "I/O error 28"},
      {TStep::Open, 2, ENOENT, 2, "File not found"},
      {TStep::Open, 2, ENOTDIR, 3, "Invalid filename"},
      {TStep::Open, 3, EMFILE, 4, "Too many open files"},
      {TStep::Open, 3, ENFILE, 4, "Too many open files"},
      {TStep::Open, 4, EPERM, 5, "File access denied"},
      {TStep::Open, 4, ETXTBSY, 26, "I/O error 26"},
      {TStep::Read, 1, EISDIR, 21, "I/O error 21"},
      {TStep::Read, 3, EACCES, 5, "File access denied"},
      {TStep::Write, 1, ENOSPC, 28, "I/O error 28"},
      {TStep::Write, 2, EDQUOT, 122, "I/O error 122"},
      {TStep::Write, 1, EFBIG, 27, "I/O error 27"},
      {TStep::Close, 1, EIO, 5, "I/O error 5"},
      {TStep::Close, lastClose, ENOSPC, 28, "I/O error 28"},
      {TStep::Close, lastClose, EDQUOT, 122, "I/O error 122"},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(std::string(StepName(test.Step)) + " call " + std::to_string(test.Number) +
                 " errno " + std::to_string(test.Error));
    TSysCallSpy spy;
    spy.Fail(test.Step, test.Number, test.Error);
    const auto error = RunFailing();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), test.Code);
    EXPECT_STREQ(error->what(), test.Message);
    EXPECT_EQ(ErrorBoxText(error->what()), std::string(test.Message) + ".");
  }
}

// Interrupted calls are repeated and partial transfers continued: the output
// is the same as when every call moves everything at once.
TEST_F(FaultInjectionTest, InterruptedAndPartialTransfersGiveTheSameOutput) {
  for (const std::size_t limit : {1, 3, 4096, 0}) {
    for (const bool interrupt : {false, true}) {
      SCOPED_TRACE("at most " + std::to_string(limit) + " bytes per call" +
                   (interrupt ? ", every other call interrupted" : ""));
      const auto descriptors = OpenFileDescriptors();
      {
        TSysCallSpy spy;
        spy.LimitTransfer(limit);
        if (interrupt) spy.InterruptEveryOtherCall();
        EXPECT_FALSE(RunFailing());
      }
      EXPECT_TRUE(SameText(ReadBytes(output_), full_));
      EXPECT_EQ(OpenFileDescriptors(), descriptors);
    }
  }
}

// Linux releases a descriptor even when close reports EINTR, so the close
// counts as done and is not repeated on a number that may be reused.
TEST_F(FaultInjectionTest, InterruptedCloseIsNotRepeated) {
  const auto descriptors = OpenFileDescriptors();
  {
    TSysCallSpy spy;
    spy.FailFrom(TStep::Close, 1, EINTR);
    EXPECT_FALSE(RunFailing());
    EXPECT_EQ(spy.Count(TStep::Close), spy.Count(TStep::Open));
  }
  EXPECT_TRUE(SameText(ReadBytes(output_), full_));
  EXPECT_EQ(OpenFileDescriptors(), descriptors);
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
    const auto descriptors = OpenFileDescriptors();
    {
      TSysCallSpy spy;
      spy.Fail(TStep::Read, firstReadOfSecond, EIO);
      spy.FailFrom(TStep::Close, 2, ENOSPC);  // close 1 is the first log's
      if (flushFails) spy.FailFrom(TStep::Write, 1, EDQUOT);
      const auto error = RunFailing();
      ASSERT_TRUE(error);
      EXPECT_EQ(error->Code(), EIO);
      EXPECT_STREQ(error->what(), "I/O error 5");
      // The first block was still in the buffer when the read failed.
      EXPECT_EQ(ReadBytes(output_), flushFails ? "" : blocks_[0]);
      EXPECT_EQ(spy.Count(TStep::Close), 3);
    }
    EXPECT_EQ(OpenFileDescriptors(), descriptors);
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
    const auto descriptors = OpenFileDescriptors();
    auto spy = std::make_optional<TSysCallSpy>();
    if (closeFails) spy->Fail(TStep::Close, 2, EIO);
    int reports = 0;
    bool inputOpenWhileReported = true;
    std::optional<TIoError> error;
    bool silent = false;
    try {
      error = RunFailing([&](std::string_view) {
        ++reports;
        inputOpenWhileReported = false;
        for (const auto& descriptor : OpenFileDescriptors())
          if (descriptor.second == inputs_[1]) inputOpenWhileReported = true;
      });
    } catch (const TSilentStop&) {
      silent = true;
    }
    EXPECT_EQ(silent, !closeFails);
    if (closeFails) {
      ASSERT_TRUE(error);
      EXPECT_STREQ(error->what(), "I/O error 5");
      EXPECT_EQ(reports, 0);
    } else {
      EXPECT_EQ(reports, 1);
      EXPECT_FALSE(inputOpenWhileReported);
    }
    EXPECT_EQ(ReadBytes(output_), blocks_[0]);
    EXPECT_EQ(spy->OpenedPaths(), (std::vector<std::string>{output_, inputs_[0], inputs_[1]}));
    spy.reset();
    EXPECT_EQ(OpenFileDescriptors(), descriptors);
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
      {"folder", folder, output_, "I/O error 21"},
      {"full disk", inputs_[1], "/dev/full", "I/O error 28"},
  };
  const std::vector<std::string> logs = inputs_;
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const auto descriptors = OpenFileDescriptors();
    inputs_[1] = test.Second;
    dir_.Write("out.adi", kOldOutput);
    try {
      RunConversion(inputs_, test.Output, Unexpected());
      ADD_FAILURE() << "the run did not stop";
    } catch (const TIoError& error) {
      EXPECT_STREQ(error.what(), test.Message);
    }
    // /dev/full reads as endless zeros: only what went to a file is compared.
    if (test.Output == output_) {
      EXPECT_EQ(ReadBytes(output_), blocks_[0]);
    }
    EXPECT_EQ(OpenFileDescriptors(), descriptors);
    inputs_ = logs;
    ExpectInputsUnchanged();
    ExpectNextRunWorks();
  }
}

// With one descriptor left the output is made and the first log cannot be
// opened; the limit raised again, the next run works.
TEST_F(FaultInjectionTest, NoDescriptorLeftForAnInput) {
  const auto descriptors = OpenFileDescriptors();
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit limit = saved;
  limit.rlim_cur = LimitLeavingFree(1);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  const auto error = RunFailing();
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
  ASSERT_TRUE(error);
  EXPECT_STREQ(error->what(), "Too many open files");
  EXPECT_EQ(ReadBytes(output_), "");
  EXPECT_EQ(OpenFileDescriptors(), descriptors);
  ExpectInputsUnchanged();
  ExpectNextRunWorks();
}

// Access to the second log is denied to an unprivileged user: the run in a
// child process that is that user stops as designed and releases its files.
TEST_F(FaultInjectionTest, AccessDeniedToAnInput) {
  ::chmod(inputs_[1].c_str(), 0);
  ::chmod(std::filesystem::path(output_).parent_path().c_str(), 0777);
  // The user makes the output anew; root's would be denied to it.
  std::filesystem::remove(output_);
  const std::string result = InChild([&] {
    if (!DropPrivileges()) return std::string("cannot drop privileges");
    const auto descriptors = OpenFileDescriptors();
    const auto error = RunFailing();
    std::string outcome = error ? error->what() : "no error";
    if (ReadBytes(output_) != blocks_[0]) outcome += ", output differs";
    if (OpenFileDescriptors() != descriptors) outcome += ", descriptors differ";
    return outcome;
  });
  EXPECT_EQ(result, "File access denied");
  ::chmod(inputs_[1].c_str(), 0644);
  ExpectInputsUnchanged();
  ExpectNextRunWorks();
}

}  // namespace
}  // namespace kestrane::test
