// SPDX-License-Identifier: MIT
// Failures that only Linux has: interrupted calls, a process out of
// descriptors, a user denied access by the files' modes.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ChildProcess.h"
#include "DescriptorLimit.h"
#include <optional>
#include <string>
#include <vector>

#include "FaultInjectionFixture.h"

namespace kestrane::test {
namespace {

// Linux releases a descriptor even when close reports EINTR, so the close
// counts as done and is not repeated on a number that may be reused.
TEST_F(FaultInjectionTest, InterruptedCloseIsNotRepeated) {
  const auto descriptors = OpenNow();
  {
    TSysCallSpy spy;
    spy.FailFrom(TStep::Close, 1, EINTR);
    EXPECT_FALSE(RunFailing());
    EXPECT_EQ(spy.Count(TStep::Close), spy.Count(TStep::Open));
  }
  EXPECT_TRUE(SameText(ReadBytes(output_), full_));
  EXPECT_EQ(OpenNow(), descriptors);
}

// With one descriptor left the output's new file is made and the first log
// cannot be opened: nothing converted, the output stays as it was. The
// limit raised again, the next run works.
TEST_F(FaultInjectionTest, NoDescriptorLeftForAnInput) {
  const auto descriptors = OpenNow();
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit limit = saved;
  limit.rlim_cur = LimitLeavingFree(1);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  const auto error = RunFailing();
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
  ASSERT_TRUE(error);
  EXPECT_STREQ(error->what(), "Too many open files");
  EXPECT_EQ(ReadBytes(output_), kOldOutput);
  EXPECT_EQ(OpenNow(), descriptors);
  ExpectNoNewFileLeft();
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
    const auto descriptors = OpenNow();
    const auto error = RunFailing();
    std::string outcome = error ? error->what() : "no error";
    if (ReadBytes(output_) != blocks_[0]) outcome += ", output differs";
    if (OpenNow() != descriptors) outcome += ", descriptors differ";
    return outcome;
  });
  EXPECT_EQ(result, "File access denied");
  ::chmod(inputs_[1].c_str(), 0644);
  ExpectInputsUnchanged();
  ExpectNextRunWorks();
}

}  // namespace
}  // namespace kestrane::test
