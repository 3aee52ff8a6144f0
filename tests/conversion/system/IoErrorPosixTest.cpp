// SPDX-License-Identifier: MIT
// Real failures that Linux alone has: a user denied access by the files'
// modes, a process out of descriptors.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "ChildProcess.h"
#include "IoErrorFixture.h"

namespace kestrane {
namespace {

TEST_F(IoErrorTest, AccessDenied) {
  // The folder's mode 0777 would let any user replace this file, so the refusal must come from
  // opening the output itself for writing.
  const std::string readOnly = dir_.Write("read-only.adi", "keep");
  ::chmod(readOnly.c_str(), 0444);
  const std::string unreadable = dir_.Write("unreadable.edi", "x");
  ::chmod(unreadable.c_str(), 0);
  ::chmod(dir_.Path("").c_str(), 0777);
  const std::string output = dir_.Path("out.adi");

  // Root passes over mode bits, so both runs need the dropped privileges; a child gives them up,
  // and the test process keeps its own.
  EXPECT_EQ(test::InChild([&] {
              if (!test::DropPrivileges()) return std::string("cannot drop privileges");
              return IoFailure({log_}, readOnly) + "|" + IoFailure({unreadable}, output);
            }),
            "5 File access denied|5 File access denied");
  EXPECT_EQ(test::ReadBytes(readOnly), "keep");
}

TEST_F(IoErrorTest, TooManyOpenFiles) {
  const std::string output = dir_.Path("out.adi");
  EXPECT_EQ(test::InChild([&] {
              // Soft and hard limit are both 32, so the loop below ends after a few opens, and
              // only the child is limited.
              const rlimit limit{32, 32};
              if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return std::string("setrlimit");
              // The descriptors are kept open on purpose: the loop ends when open fails, leaving
              // none for the conversion's first file.
              while (::open("/dev/null", O_RDONLY) >= 0) {
              }
              return IoFailure({log_}, output);
            }),
            "4 Too many open files");
}

}  // namespace
}  // namespace kestrane
