// SPDX-License-Identifier: MIT
// The output of a run, whole or untouched, on real files: what a reader of
// the output finds while it is written, once it is finished, and once the
// run stops at any point; two outputs written to one path at once; and the
// new file removed by what ends the program.

#include "OutputFile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "UnfinishedFile.h"

#ifdef _WIN32
#include "WindowsApi.h"
#endif

namespace kestrane {
namespace {

using test::LeftOutputFiles;
using test::ReadBytes;

class OutputFileTest : public ::testing::Test {
 protected:
  // Writes parts to an output at path_, marking each whole; finishes it
  // unless stopped, when the output stops as a run does on an error after
  // the parts.
  void Write(const std::vector<std::string>& parts, bool stopped = false,
             const std::string& half = "") {
    TOutputFile output(path_, buffer_);
    output.MarkWhole();
    for (const std::string& part : parts) {
      output.Text().Write(part);
      output.MarkWhole();
    }
    output.Text().Write(half);
    if (!stopped) output.Finish();
  }

  std::string Folder() const { return dir_.Path(""); }

  test::TTempDir dir_;
  const std::string path_ = dir_.Path("out.adi");
  std::array<char, 4096> buffer_{};
};

TEST_F(OutputFileTest, AFinishedOutputReplacesTheOldOneOnlyWhenItEnds) {
  dir_.Write("out.adi", "old");
  {
    TOutputFile output(path_, buffer_);
    output.MarkWhole();
    // Several buffers' worth reach the new file; the old output is as it
    // was until the end.
    for (int k = 0; k < 10; ++k) output.Text().Write(std::string(1000, static_cast<char>('a' + k)));
    output.MarkWhole();
    EXPECT_EQ(ReadBytes(path_), "old");
    EXPECT_EQ(LeftOutputFiles(Folder()).size(), 1u);
    output.Finish();
    EXPECT_EQ(ReadBytes(path_).size(), 10000u);
  }
  EXPECT_TRUE(LeftOutputFiles(Folder()).empty());
}

// Where a run stops, the output holds its whole parts, or stays as it was
// when no log's part is whole; a new output is made all the same.
TEST_F(OutputFileTest, AStoppedOutputKeepsItsWholeParts) {
  struct TCase {
    const char* Name;
    bool Existed;
    std::vector<std::string> Parts;
    std::string Half;
    std::string Expected;
  };
  const std::string big(10000, 'b');  // past the buffer: partly on the disk
  const TCase cases[] = {
      {"two parts and half of a third", true, {"one\r\n", big}, big, "one\r\n" + big},
      {"one part", true, {"one\r\n"}, "", "one\r\n"},
      {"no part, half of one", true, {}, big, "old"},
      {"no part, no output before", false, {}, big, ""},
      {"one part, no output before", false, {"one\r\n"}, "x", "one\r\n"},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    std::filesystem::remove(path_);
    if (test.Existed) dir_.Write("out.adi", "old");
    Write(test.Parts, true, test.Half);
    EXPECT_TRUE(std::filesystem::exists(path_));
    EXPECT_TRUE(ReadBytes(path_) == test.Expected) << ReadBytes(path_).size();
    EXPECT_TRUE(LeftOutputFiles(Folder()).empty());
  }
}

// A header is a part of its own: a run that stops at its first log leaves
// the header alone where no output was.
TEST_F(OutputFileTest, AHeaderMarkedWholeIsKeptAlone) {
  {
    TOutputFile output(path_, buffer_);
    output.Text().WriteLine("header");
    output.MarkWhole();
    output.Text().WriteLine("half a log");
  }
  EXPECT_EQ(ReadBytes(path_), "header\r\n");
}

// Two runs at once on one output: each writes its own new file, and the
// output is at every moment one run's whole text or the old one's. (On
// Windows a reader that holds the output open keeps it from being
// replaced, so there it is only read at the end.)
TEST_F(OutputFileTest, TwoOutputsAtOnceLeaveOneWholeText) {
  dir_.Write("out.adi", "old");
  const std::string first(100000, '1');
  const std::string second(150000, '2');
  for (int round = 0; round < 20; ++round) {
    std::vector<char> buffers(2 * 4096);
    std::array<std::string, 2> failures;
    const auto write = [&](const std::string& text, char* buffer, std::string& failure) {
      try {
        TOutputFile output(path_, {buffer, 4096});
        output.MarkWhole();
        for (std::size_t at = 0; at < text.size(); at += 997)
          output.Text().Write(text.substr(at, 997));
        output.MarkWhole();
        output.Finish();
      } catch (const TIoError& error) {
        failure = error.what();
      }
    };
    std::thread one(write, std::cref(first), buffers.data(), std::ref(failures[0]));
    std::thread two(write, std::cref(second), buffers.data() + 4096, std::ref(failures[1]));
    bool seenOther = false;
#ifndef _WIN32
    for (int look = 0; look < 50; ++look) {
      const std::string now = ReadBytes(path_);
      seenOther |= now != "old" && now != first && now != second;
    }
#endif
    one.join();
    two.join();
    EXPECT_EQ(failures, (std::array<std::string, 2>{}));
    EXPECT_FALSE(seenOther) << "round " << round;
    const std::string left = ReadBytes(path_);
    EXPECT_TRUE(left == first || left == second) << "round " << round << ": " << left.size();
    EXPECT_TRUE(LeftOutputFiles(Folder()).empty());
  }
}

// What ends the program removes the new file, and only that: before the
// output is finished, the old output stays with nothing beside it; after,
// the finished output stays.
TEST_F(OutputFileTest, WhatEndsTheProgramRemovesOnlyTheNewFile) {
  dir_.Write("out.adi", "old");
  {
    TOutputFile output(path_, buffer_);
    output.MarkWhole();
    output.Text().Write(std::string(10000, 'n'));
    ASSERT_EQ(LeftOutputFiles(Folder()).size(), 1u);
    RemoveUnfinished();
#ifndef _WIN32
    // Windows removes a file that is open once it is closed.
    EXPECT_TRUE(LeftOutputFiles(Folder()).empty());
#endif
    EXPECT_EQ(ReadBytes(path_), "old");
    // The run goes on, as the program does until the signal ends it: its
    // file is gone, so the output stays.
    EXPECT_THROW(output.Finish(), TIoError);
  }
  EXPECT_EQ(ReadBytes(path_), "old");
  EXPECT_TRUE(LeftOutputFiles(Folder()).empty());

  Write({"new"});
  RemoveUnfinished();
  EXPECT_EQ(ReadBytes(path_), "new");
}

// The output's failures name it as the run was given it, before anything
// on disk changes.
TEST_F(OutputFileTest, AnOutputThatCannotBeMadeIsRefusedFirst) {
  const auto failure = [&](const std::string& path) -> std::string {
    try {
      TOutputFile output(path, buffer_);
    } catch (const TIoError& error) {
      return error.Diagnostic().Path + ": " + error.what();
    }
    return "no error";
  };
  const std::string missing = dir_.Path("missing/out.adi");
  EXPECT_EQ(failure(missing), missing + ": Invalid filename");
  EXPECT_FALSE(std::filesystem::exists(test::PathOf(dir_.Path("missing"))));
  EXPECT_TRUE(LeftOutputFiles(Folder()).empty());
}

#ifdef _WIN32
// A symbolic link named as the output stays one: the file it leads to is
// replaced by a new file made beside it. Only where the system makes such
// links: Windows in developer mode or for an administrator; Wine's
// CreateSymbolicLinkW makes none.
TEST_F(OutputFileTest, ALinkedOutputStaysALink) {
  std::filesystem::create_directory(test::PathOf(dir_.Path("real")));
  const std::string real = dir_.Write("real/out.adi", "old");
  const std::wstring link = test::PathOf(path_).wstring();
  const auto isLink = [&] {
    const DWORD attributes = GetFileAttributesW(link.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  };
  CreateSymbolicLinkW(link.c_str(), test::PathOf(real).wstring().c_str(),
                      SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
  if (!isLink()) GTEST_SKIP() << "no symbolic link can be made here";
  {
    TOutputFile output(path_, buffer_);
    output.MarkWhole();
    output.Text().Write("new");
    EXPECT_EQ(LeftOutputFiles(dir_.Path("real")).size(), 1u);
    output.Finish();
  }
  EXPECT_TRUE(isLink());
  EXPECT_EQ(ReadBytes(real), "new");
  EXPECT_TRUE(LeftOutputFiles(Folder()).empty());
  EXPECT_TRUE(LeftOutputFiles(dir_.Path("real")).empty());
}
#endif

}  // namespace
}  // namespace kestrane
