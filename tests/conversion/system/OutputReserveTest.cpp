// SPDX-License-Identifier: MIT
// The disk space that a growing output file reserves ahead of its writes:
// the file's bytes and size stay exactly what was written, whether the file
// system reserves, refuses or fails to give back, and nothing reserved is
// left past the end of a closed file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "PosixSysCalls.h"
#include "SysCallSpy.h"
#include "TestFiles.h"
#include "TextWriter.h"

namespace kestrane {
namespace {

using test::TStep;
using test::TSysCall;
using test::TSysCallSpy;

// The first bytes of lines that differ from each other, so that a piece
// written twice or left out shows.
std::string Text(std::size_t bytes) {
  static const std::string lines = [] {
    constexpr auto kMost = static_cast<std::size_t>(kReserveFrom + 2 * kReserveStep);
    std::string text;
    text.reserve(kMost + 64);
    for (int line = 0; text.size() < kMost; ++line)
      text += "<CALL:6>OK" + std::to_string(1000 + line % 9000) + " line " +
              std::to_string(line) + "\r\n";
    return text;
  }();
  return lines.substr(0, bytes);
}

// The bytes of its disk space a file holds, as the file system counts them.
off_t DiskBytes(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return -1;
  return static_cast<off_t>(info.st_blocks) * 512;
}

std::vector<TSysCall> CallsOf(const TSysCallSpy& spy, TStep step) {
  std::vector<TSysCall> calls;
  for (const TSysCall& call : spy.Calls())
    if (call.Step == step) calls.push_back(call);
  return calls;
}

class OutputReserveTest : public ::testing::Test {
 protected:
  // Writes text to a new file through a writer; closes it unless stopped, as
  // a run does that stops on another error.
  void WriteOut(const std::string& text, bool stopped = false) {
    TTextWriter out(TFile::CreateForWriting(path_));
    out.Write(text);
    if (!stopped) out.Close();
  }

  test::TTempDir dir_;
  const std::string path_ = dir_.Path("out.adi");
};

TEST_F(OutputReserveTest, LargeOutputsReserveAheadAndGiveBackWhatIsLeft) {
  struct TCase {
    std::size_t Bytes;
    bool Stopped;
  };
  constexpr auto kFrom = static_cast<std::size_t>(kReserveFrom);
  constexpr auto kStep = static_cast<std::size_t>(kReserveStep);
  const TCase cases[] = {
      {kFrom, false},
      {kFrom + 1, false},
      {kFrom + kStep + 1000, false},
      {kFrom + 3 * kStep / 2, true},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(testing::Message() << test.Bytes << " bytes" << (test.Stopped ? ", stopped" : ""));
    const std::string text = Text(test.Bytes);
    std::optional<TSysCallSpy> spy(std::in_place);
    WriteOut(text, test.Stopped);
    const std::vector<TSysCall> reserved = CallsOf(*spy, TStep::Fallocate);
    const std::vector<TSysCall> cut = CallsOf(*spy, TStep::Truncate);
    spy.reset();

    EXPECT_EQ(test::ReadBytes(path_), text);
    if (test.Bytes <= kFrom) {
      EXPECT_TRUE(reserved.empty());
      EXPECT_TRUE(cut.empty());
      continue;
    }
    // Steps of space from where the file passed kFrom on, one after the
    // other, up to past its end: a few calls, not one a write.
    ASSERT_FALSE(reserved.empty());
    EXPECT_LE(reserved.front().Offset, static_cast<off_t>(kFrom));
    for (std::size_t k = 0; k < reserved.size(); ++k) {
      EXPECT_EQ(reserved[k].Flags, FALLOC_FL_KEEP_SIZE);
      EXPECT_GT(reserved[k].Bytes, kStep);
      if (k > 0) {
        EXPECT_EQ(reserved[k].Offset,
                  reserved[k - 1].Offset + static_cast<off_t>(reserved[k - 1].Bytes));
      }
    }
    EXPECT_GE(reserved.back().Offset + static_cast<off_t>(reserved.back().Bytes),
              static_cast<off_t>(test.Bytes));
    EXPECT_LE(reserved.size(), test.Bytes / kStep + 1);
    if (reserved.front().Failed) continue;  // a file system that cannot
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut.front().Bytes, test.Bytes);
    // Less than a step past the end: the reserve is given back.
    EXPECT_LT(DiskBytes(path_), static_cast<off_t>(test.Bytes + kStep / 2));
  }
}

// Reserving is only to save the kernel work: a file system that refuses, or
// fails to give back the rest, changes neither the file nor the run's result.
TEST_F(OutputReserveTest, FailuresToReserveOrGiveBackChangeNothing) {
  struct TCase {
    TStep Step;
    int Error;
  };
  const TCase cases[] = {
      {TStep::Fallocate, EOPNOTSUPP},
      {TStep::Fallocate, ENOSPC},
      {TStep::Fallocate, EFBIG},
      {TStep::Truncate, EIO},
  };
  const std::string text =
      Text(static_cast<std::size_t>(kReserveFrom + 2 * kReserveStep));
  for (const TCase& test : cases) {
    SCOPED_TRACE(testing::Message() << test::StepName(test.Step) << " fails with " << test.Error);
    std::optional<TSysCallSpy> spy(std::in_place);
    spy->FailFrom(test.Step, 1, test.Error);
    EXPECT_NO_THROW(WriteOut(text));
    const auto reserved = CallsOf(*spy, TStep::Fallocate);
    const auto cut = CallsOf(*spy, TStep::Truncate);
    spy.reset();

    EXPECT_EQ(test::ReadBytes(path_), text);
    if (test.Step == TStep::Fallocate) {
      // Not asked again; whatever part it reserved before it failed is given
      // back at once, before the next write, and the file then grows as
      // any other.
      EXPECT_EQ(reserved.size(), 1u);
      ASSERT_EQ(cut.size(), 1u);
      EXPECT_EQ(static_cast<off_t>(cut.front().Bytes), reserved.front().Offset);
    } else {
      EXPECT_EQ(cut.size(), 1u);
    }
  }
}

}  // namespace
}  // namespace kestrane
