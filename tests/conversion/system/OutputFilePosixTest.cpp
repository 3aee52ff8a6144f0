// SPDX-License-Identifier: MIT
// What the output of a run meets on POSIX alone: permissions and owners,
// links, devices, a folder that takes no new file, standard output opened
// to append, and the disk space Linux reserves ahead of the writes.

#include "OutputFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "PosixSysCalls.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

using test::LeftOutputFiles;
using test::ReadBytes;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class OutputFilePosixTest : public ::testing::Test {
 protected:
  std::string NewFile() const {
    const std::vector<std::string> left = LeftOutputFiles(dir_.Path(""));
    return left.size() == 1 ? dir_.Path(left.front()) : "";
  }

  test::TTempDir dir_;
  const std::string path_ = dir_.Path("out.adi");
  std::array<char, 4096> buffer_{};
};

// The new file is never open to more than the output it replaces, at any
// time: an existing output's permissions and owner carry over, whatever the
// umask; a new output gets those of any new file.
TEST_F(OutputFilePosixTest, TheNewFileIsOpenToNoMoreThanTheOutput) {
  struct TCase {
    bool Existed;
    mode_t Mode;     // of the existing output
    mode_t Umask;
    mode_t Expected;
  };
  const TCase cases[] = {
      {true, 0600, 022, 0600},
      {true, 0640, 077, 0640},
      {true, 0666, 022, 0666},
      {false, 0, 022, 0644},
      {false, 0, 077, 0600},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << test.Mode << " umask " << test.Umask);
    std::filesystem::remove(path_);
    if (test.Existed) {
      dir_.Write("out.adi", "old");
      ASSERT_EQ(::chmod(path_.c_str(), test.Mode), 0);
      ASSERT_EQ(::chown(path_.c_str(), 65534, 65534), 0);
    }
    const mode_t saved = ::umask(test.Umask);
    {
      TOutputFile output(path_, buffer_);
      output.MarkWhole();
      output.Text().Write("new");
      const std::string file = NewFile();
      ASSERT_FALSE(file.empty());
      EXPECT_EQ(ModeOf(file) & ~test.Expected, 0u) << std::oct << ModeOf(file);
      output.Finish();
    }
    ::umask(saved);
    EXPECT_EQ(ReadBytes(path_), "new");
    EXPECT_EQ(ModeOf(path_), test.Expected) << std::oct << ModeOf(path_);
    struct stat info {};
    ASSERT_EQ(::stat(path_.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, test.Existed ? 65534u : ::geteuid());
  }
}

// An output that is a link stays a link: the file it leads to is replaced,
// or made where no file is there yet, by a new file made beside that file,
// whether the run ends or stops; with no log converted, a file it led to
// keeps its bytes. A link that leads to itself is refused before anything
// is made.
TEST_F(OutputFilePosixTest, ALinkedOutputStaysALinkToTheNewFile) {
  struct TCase {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Links;  // name, what it holds
    std::string File;  // where the links lead, in the folder
    bool Existed;
  };
  std::filesystem::create_directory(dir_.Path("real"));
  const TCase cases[] = {
      {"absolute", {{"out.adi", dir_.Path("real/out.adi")}}, "real/out.adi", true},
      {"relative", {{"out.adi", "real/out.adi"}}, "real/out.adi", true},
      {"to a link", {{"out.adi", "hop.adi"}, {"hop.adi", "real/out.adi"}}, "real/out.adi", true},
      {"to no file", {{"out.adi", "real/gone.adi"}}, "real/gone.adi", false},
      {"to a link to no file",
       {{"out.adi", dir_.Path("hop.adi")}, {"hop.adi", "real/gone.adi"}},
       "real/gone.adi",
       false},
  };
  for (const TCase& test : cases) {
    for (const bool stopped : {false, true}) {
      SCOPED_TRACE(testing::Message() << test.Name << (stopped ? ", stopped" : ""));
      std::filesystem::remove(dir_.Path("real/out.adi"));
      std::filesystem::remove(dir_.Path("real/gone.adi"));
      if (test.Existed) dir_.Write("real/out.adi", "old");
      for (const auto& [name, target] : test.Links) {
        std::filesystem::remove(dir_.Path(name));
        std::filesystem::create_symlink(target, dir_.Path(name));
      }
      {
        TOutputFile output(path_, buffer_);
        output.MarkWhole();
        if (!stopped) output.Text().Write("new");
        EXPECT_EQ(LeftOutputFiles(dir_.Path("real")).size(), 1u);
        EXPECT_TRUE(LeftOutputFiles(dir_.Path("")).empty());
        if (!stopped) output.Finish();
      }
      for (const auto& [name, target] : test.Links) {
        EXPECT_TRUE(std::filesystem::is_symlink(dir_.Path(name))) << name;
        EXPECT_EQ(std::filesystem::read_symlink(dir_.Path(name)), target) << name;
      }
      EXPECT_EQ(ReadBytes(dir_.Path(test.File)), stopped ? (test.Existed ? "old" : "") : "new");
      EXPECT_TRUE(std::filesystem::is_regular_file(dir_.Path(test.File)));
      EXPECT_TRUE(LeftOutputFiles(dir_.Path("real")).empty());
    }
  }

  std::filesystem::remove(path_);
  std::filesystem::create_symlink("out.adi", path_);
  try {
    TOutputFile output(path_, buffer_);
    ADD_FAILURE() << "a link to itself was taken";
  } catch (const TIoError& error) {
    EXPECT_EQ(error.Diagnostic().Path, path_);
    EXPECT_EQ(error.Code(), ELOOP);
  }
  EXPECT_EQ(std::filesystem::read_symlink(path_), "out.adi");
  EXPECT_TRUE(LeftOutputFiles(dir_.Path("")).empty());
}

// A device or a pipe cannot be replaced: it is written in place, as it
// comes, and nothing is made beside it.
TEST_F(OutputFilePosixTest, ADeviceIsWrittenInPlace) {
  {
    TOutputFile output("/dev/null", buffer_);
    output.MarkWhole();
    output.Text().Write(std::string(10000, 'x'));
    output.MarkWhole();
    output.Finish();
  }
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  const std::string fifo = dir_.Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  {
    TOutputFile output(fifo, buffer_);
    output.MarkWhole();
    output.Text().Write("through the pipe");
    output.Finish();
  }
  char got[64] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 16);
  ::close(reader);
  EXPECT_EQ(std::string(got), "through the pipe");
  EXPECT_TRUE(LeftOutputFiles(dir_.Path("")).empty());
}

// Standard output opened to append to a file is written as it comes, never
// cut: what the file held before stays, whether the run ends or stops.
TEST_F(OutputFilePosixTest, StandardOutputIsNeverCut) {
  const std::string path = dir_.Write("appended.adi", "before\n");
  EXPECT_EQ(test::InChild([&] {
              const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
              if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) return std::string("no redirection");
              std::array<char, 4096> buffer{};
              {
                TOutputFile output(TFile::StandardOutput(), buffer);
                output.MarkWhole();
                output.Text().Write("whole\n");
                output.Finish();
              }
              {
                TOutputFile output(TFile::StandardOutput(), buffer);
                output.MarkWhole();
                output.Text().Write("stopped\n");
              }
              return std::string("done");
            }),
            "done");
  EXPECT_EQ(ReadBytes(path), "before\nwhole\nstopped\n");
}

// A folder that takes no new file from this user, with an output in it that
// the user may write: the output is written in place, cut to its end, and,
// when the run stops, left as it was if nothing was converted, or cut back
// to its whole parts.
TEST_F(OutputFilePosixTest, AFolderThatTakesNoNewFileHasItsOutputWrittenInPlace) {
  std::filesystem::create_directory(dir_.Path("closed"));
  const std::string path = dir_.Write("closed/out.adi", std::string(100, 'o'));
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(dir_.Path("closed").c_str(), 0755), 0);
  ASSERT_EQ(::chmod(dir_.Path("").c_str(), 0755), 0);
  const std::string result = test::InChild([&] {
    if (!test::DropPrivileges()) return std::string("cannot drop privileges");
    std::array<char, 4096> buffer{};
    std::string outcome;
    {
      TOutputFile output(path, buffer);
      output.MarkWhole();
      output.Text().Write("short");
      output.MarkWhole();
      output.Finish();
    }
    outcome += ReadBytes(path) + "|";
    {
      TOutputFile output(path, buffer);
      output.MarkWhole();
      output.Text().Write("not whole");
    }
    outcome += ReadBytes(path) + "|";
    {
      TOutputFile output(path, buffer);
      output.MarkWhole();
      output.Text().Write("one");
      output.MarkWhole();
      output.Text().Write(std::string(10000, 'h'));
    }
    return outcome + ReadBytes(path);
  });
  EXPECT_EQ(result, "short|short|one");
  EXPECT_TRUE(LeftOutputFiles(dir_.Path("closed")).empty());
}

// The disk space reserved ahead of a large output's writes is given back
// when a stop cuts it back: the output takes no more of the disk than its
// bytes.
TEST_F(OutputFilePosixTest, ACutBackGivesBackTheReservedSpace) {
  const std::string whole(1 << 20, 'w');
  const auto big = static_cast<std::size_t>(kReserveFrom + kReserveStep);
  {
    std::vector<char> buffer(512 << 10);
    TOutputFile output(path_, buffer);
    output.MarkWhole();
    output.Text().Write(whole);
    output.MarkWhole();
    output.Text().Write(std::string(big, 'h'));
    // More than a step reserved past what was written.
    struct stat info {};
    ASSERT_EQ(::stat(NewFile().c_str(), &info), 0);
    EXPECT_GT(info.st_blocks * 512, static_cast<off_t>(big));
  }
  struct stat info {};
  ASSERT_EQ(::stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, static_cast<off_t>(whole.size()));
  EXPECT_LT(info.st_blocks * 512, static_cast<off_t>(whole.size() + 64 * 1024));
}

}  // namespace
}  // namespace kestrane
