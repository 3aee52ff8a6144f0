// SPDX-License-Identifier: MIT
// The output of kestrane-convert as a user meets it, whole or untouched: a
// full file system, signals in the middle of a run, two runs at once on one
// output, a reader of standard output that goes away, and on Windows an
// output that another program holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "RunProgram.h"
#include "TestFiles.h"

#ifndef _WIN32
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#endif

namespace kestrane {
namespace {

using test::LeftOutputFiles;
using test::ReadBytes;

class OutputTest : public ::testing::Test {
 protected:
  // A log of count QSOs, its QSO lines numbered from first, in the folder.
  std::string Log(const std::string& name, int count, int first = 1) {
    std::vector<std::string> qsos;
    for (int number = first; number < first + count; ++number) qsos.push_back(test::QsoLine(number));
    return dir_.Write(name, test::JoinLines(test::EdiLines(qsos)));
  }

  // What kestrane-convert writes for arguments, to a file of its own.
  std::string Converted(std::vector<std::string> arguments) {
    const std::string path = dir_.Path("alone.adi");
    arguments.insert(arguments.begin(), {"-o", path});
    EXPECT_EQ(test::RunProgram(KESTRANE_CONVERT, arguments).Status, 0);
    return ReadBytes(path);
  }

  test::TTempDir dir_;
  const std::string output_ = dir_.Path("out.adi");
};

// Two runs at once on one output, each of many logs, end with the whole
// output of one of them; neither fails.
TEST_F(OutputTest, TwoRunsAtOnceLeaveOneRunsBytes) {
  const std::string a = Log("a.edi", 3000);
  const std::string b = Log("b.edi", 2000, 5000);
  std::vector<std::string> first(20, a), second(30, b);
  const std::string firstBytes = Converted(first);
  const std::string secondBytes = Converted(second);
  first.insert(first.begin(), {"-o", output_});
  second.insert(second.begin(), {"-o", output_});
  for (int round = 0; round < 5; ++round) {
    dir_.Write("out.adi", "old");
    std::array<test::TProgramResult, 2> results;
    std::thread one([&] { results[0] = test::RunProgram(KESTRANE_CONVERT, first); });
    std::thread two([&] { results[1] = test::RunProgram(KESTRANE_CONVERT, second); });
    one.join();
    two.join();
    EXPECT_EQ(results[0].Status, 0) << results[0].Err;
    EXPECT_EQ(results[1].Status, 0) << results[1].Err;
    const std::string left = ReadBytes(output_);
    EXPECT_TRUE(left == firstBytes || left == secondBytes) << "round " << round << ": " << left.size();
    EXPECT_TRUE(LeftOutputFiles(dir_.Path("")).empty());
  }
}

// An existing output whose run stops at its first log keeps its bytes; one
// whose run stops later holds the blocks before; either way nothing is left
// beside it.
TEST_F(OutputTest, AStoppedRunKeepsTheOutputOrItsWholeBlocks) {
  const std::string good = Log("good.edi", 3);
  const std::string bad = dir_.Write("bad.edi", "[REG1TEST;1]\r\nTName=x\r\n");
  const std::string block = Converted({good});
  for (const bool adif3 : {false, true}) {
    SCOPED_TRACE(adif3 ? "--adif3" : "ADIF 1.00");
    std::vector<std::string> options;
    if (adif3) options.push_back("--adif3");
    const std::string old(20000, 'o');
    dir_.Write("out.adi", old);
    const auto time = std::filesystem::last_write_time(test::PathOf(output_));
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"-o", output_, bad, good});
    EXPECT_EQ(test::RunProgram(KESTRANE_CONVERT, arguments).Status, 1);
    EXPECT_TRUE(ReadBytes(output_) == old);
    EXPECT_EQ(std::filesystem::last_write_time(test::PathOf(output_)), time);

    arguments = options;
    arguments.insert(arguments.end(), {"-o", output_, good, bad, good});
    EXPECT_EQ(test::RunProgram(KESTRANE_CONVERT, arguments).Status, 1);
    const std::string left = ReadBytes(output_);
    if (adif3) {
      EXPECT_TRUE(left.starts_with("ADIF 3.1.4 written by Kestrane"));
      EXPECT_EQ(std::count(left.begin(), left.end(), '\n'), 6 + 3) << left;
    } else {
      EXPECT_EQ(left, block);
    }
    EXPECT_TRUE(LeftOutputFiles(dir_.Path("")).empty());
  }
}

#ifdef _WIN32

// An output another program holds open to read it: without letting it be
// written, the run is refused before any input is read and the file keeps
// its bytes, as before; one that lets it be written gets the new bytes,
// written in place and cut to their end where it may not be replaced, and
// copied into it where Windows cannot replace a file that is open.
TEST_F(OutputTest, AnOutputHeldByAnotherProgram) {
  const std::string good = Log("good.edi", 3);
  const std::string block = Converted({good});
  struct TCase {
    const char* Name;
    DWORD Sharing;
    int Status;
    bool Replaced;
  };
  const TCase cases[] = {
      {"not shared", 0, 1, false},
      {"shared for reading", FILE_SHARE_READ, 1, false},
      {"shared for writing, not deleting", FILE_SHARE_READ | FILE_SHARE_WRITE, 0, true},
      {"shared for everything", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0, true},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const std::string old(20000, 'o');
    dir_.Write("out.adi", old);
    // A program that reads the file, as a logging program watching it.
    test::THandle holder(CreateFileW(test::PathOf(output_).c_str(), GENERIC_READ, test.Sharing,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(holder.Get(), INVALID_HANDLE_VALUE);
    const test::TProgramResult result = test::RunProgram(KESTRANE_CONVERT, {"-o", output_, good});
    holder.Close();
    EXPECT_EQ(result.Status, test.Status) << result.Err;
    if (test.Status != 0) {
      EXPECT_EQ(result.Err, output_ + ": I/O error 32.\n");
    }
    EXPECT_TRUE(ReadBytes(output_) == (test.Replaced ? block : old)) << ReadBytes(output_).size();
    EXPECT_TRUE(LeftOutputFiles(dir_.Path("")).empty());
  }
}

// A reader of standard output that has closed its end: the run ends quietly,
// with status 3.
TEST_F(OutputTest, AClosedPipeEndsTheRunQuietly) {
  const std::string log = Log("log.edi", 3000);
  for (const std::string options : {"", "--adif3"}) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    test::THandle read, write, errRead, errWrite;
    ASSERT_TRUE(CreatePipe(read.Out(), write.Out(), &inherited, 0));
    ASSERT_TRUE(CreatePipe(errRead.Out(), errWrite.Out(), &inherited, 0));
    SetHandleInformation(errRead.Get(), HANDLE_FLAG_INHERIT, 0);
    read.Close();
    std::wstring command = QuotedArgument(test::Wide(KESTRANE_CONVERT));
    if (!options.empty()) command += L" " + test::Wide(options);
    command += L" -o - " + QuotedArgument(test::Wide(log));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = write.Get();
    startup.hStdError = errWrite.Get();
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                               nullptr, nullptr, &startup, &started));
    test::THandle process(started.hProcess), thread(started.hThread);
    write.Close();
    errWrite.Close();
    const std::string errors = test::ReadAll(errRead.Get());
    WaitForSingleObject(process.Get(), INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.Get(), &status);
    EXPECT_EQ(status, 3u) << options;
    EXPECT_EQ(errors, "") << options;
  }
}

#else

// A child whose end is seen as a shell sees it: the signals it may get set
// to their defaults, its standard output and error where asked.
class TChild {
 public:
  TChild(const std::vector<std::string>& arguments, int out = -1, int err = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out >= 0)
      posix_spawn_file_actions_adddup2(&actions, out, 1);
    else
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (err >= 0)
      posix_spawn_file_actions_adddup2(&actions, err, 2);
    else
      posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    for (const int signal : {SIGPIPE, SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  ~TChild() {
    if (pid_ > 0 && status_ < 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
  }
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;

  bool Started() const { return pid_ > 0; }
  void Signal(int signal) const { ::kill(pid_, signal); }
  // The status as waitpid gives it.
  int Wait() {
    if (status_ < 0 && ::waitpid(pid_, &status_, 0) != pid_) status_ = 0;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

// The write end of a named pipe, opened once kestrane-convert has opened it
// to read it as one of its logs: the run then waits, its earlier logs
// converted, until the pipe's log comes or the pipe is closed.
int OpenOnceRead(const std::string& fifo) {
  for (int attempt = 0; attempt < 2000; ++attempt) {
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 || errno != ENXIO) return fd;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

// A run that SIGTERM, SIGINT or SIGHUP ends while it waits for its third log,
// two converted: killed by that signal, it leaves the old output and
// nothing beside it. A SIGHUP that the program was started to ignore (as by
// nohup) is ignored, and the run goes on to its end.
TEST_F(OutputTest, ASignalInTheMiddleOfARunLeavesTheOldOutput) {
  const std::string log = Log("log.edi", 2000);
  const std::string fifo = dir_.Path("wait.edi");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    dir_.Write("out.adi", "old");
    TChild child({KESTRANE_CONVERT, "-o", output_, log, log, fifo, log});
    ASSERT_TRUE(child.Started());
    const int writer = OpenOnceRead(fifo);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(LeftOutputFiles(dir_.Path("")).size(), 1u);
    child.Signal(signal);
    const int status = child.Wait();
    ::close(writer);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(ReadBytes(output_), "old");
    EXPECT_TRUE(LeftOutputFiles(dir_.Path("")).empty());
  }

  const std::string block = Converted({log});
  dir_.Write("out.adi", "old");
  TChild child({"/bin/sh", "-c", "trap '' HUP; exec \"$0\" \"$@\"", KESTRANE_CONVERT, "-o",
                output_, log, fifo});
  const int writer = OpenOnceRead(fifo);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::fcntl(writer, F_SETFL, 0), 0);  // writes wait for the reader
  child.Signal(SIGHUP);
  const std::string piped = ReadBytes(log);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_EQ(::write(writer, piped.data(), piped.size()), static_cast<ssize_t>(piped.size()));
  ::close(writer);
  const int status = child.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadBytes(output_), block + block);
}

// SIGTERM at any moment of a long run: the output is the old one or the
// whole new one, a valid ADIF file of whole blocks, and nothing is left
// beside it.
TEST_F(OutputTest, SigtermAtAnyMomentLeavesTheOldOutputOrTheWholeNewOne) {
  const std::string log = Log("big.edi", 9999);
  std::vector<std::string> arguments(30, log);
  const std::string whole = Converted(arguments);
  arguments.insert(arguments.begin(), {KESTRANE_CONVERT, "-o", output_});
  int oldSeen = 0, newSeen = 0;
  for (const int delay : {0, 2, 5, 10, 20, 40, 80, 160, 320, 640}) {
    SCOPED_TRACE(std::to_string(delay) + " ms");
    dir_.Write("out.adi", "old");
    TChild child(arguments);
    ASSERT_TRUE(child.Started());
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    child.Signal(SIGTERM);
    const int status = child.Wait();
    const std::string left = ReadBytes(output_);
    if (left == "old") {
      ++oldSeen;
      EXPECT_TRUE(WIFSIGNALED(status)) << status;
    } else {
      ++newSeen;
      EXPECT_TRUE(left == whole) << left.size();
    }
    EXPECT_TRUE(LeftOutputFiles(dir_.Path("")).empty());
  }
  RecordProperty("old outputs", oldSeen);
  RecordProperty("new outputs", newSeen);
  EXPECT_GT(oldSeen, 0);
}

// A reader of standard output that closes its end, as head does: the run
// ends quietly, with status 3, whatever the mode.
TEST_F(OutputTest, AClosedPipeEndsTheRunQuietly) {
  const std::string log = Log("log.edi", 3000);
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, std::vector<std::string>{"--adif3"}}) {
    int out[2], err[2];
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::pipe(err), 0);
    ::close(out[0]);
    std::vector<std::string> arguments{KESTRANE_CONVERT};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"-o", "-", log});
    TChild child(arguments, out[1], err[1]);
    ::close(out[1]);
    ::close(err[1]);
    const std::string errors = test::ReadAll(err[0]);
    ::close(err[0]);
    const int status = child.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    EXPECT_EQ(errors, "");
  }
}

// A file system that fills up while the third log's block is written: the
// output holds the blocks of the first two logs alone (with --adif3 the
// header and their records), and nothing is left beside it. A small tmpfs
// of its own, mounted where only the test's shell sees it.
TEST_F(OutputTest, AFullFileSystemLeavesTheFirstLogsBlocks) {
  const std::string small = Log("small.edi", 3);
  const std::string big = Log("big.edi", 9999);
  const std::string mount = dir_.Path("small-disk");
  std::filesystem::create_directory(mount);
  for (const std::string options : {"", "--adif3"}) {
    SCOPED_TRACE(options.empty() ? "ADIF 1.00" : options);
    std::vector<std::string> arguments{small, small};
    if (!options.empty()) arguments.insert(arguments.begin(), options);
    // Made a moment apart, two headers may name other times.
    const auto withoutTime = [](std::string text) {
      const std::size_t at = text.find("<CREATED_TIMESTAMP:");
      return at == std::string::npos ? text : text.erase(at, text.find('\n', at) + 1 - at);
    };
    const std::string expected = withoutTime(Converted(arguments));
    const std::string copy = dir_.Path("copy.adi");
    const std::string listing = dir_.Path("listing.txt");
    const std::string script =
        "mount -t tmpfs -o size=64k kestrane-test \"$1\" || exit 90; shift; "
        "out=\"$1\"; copy=\"$2\"; listing=\"$3\"; shift 3; "
        "\"$@\" -o \"$out\" 2>\"$listing.err\"; status=$?; "
        "cp \"$out\" \"$copy\"; ls -A \"$(dirname \"$out\")\" >\"$listing\"; exit $status";
    std::vector<std::string> shell{"--mount", "--propagation", "private", "/bin/sh", "-c", script,
                                   "sh", mount, mount + "/out.adi", copy, listing, KESTRANE_CONVERT};
    if (!options.empty()) shell.push_back(options);
    shell.insert(shell.end(), {small, small, big, small});
    const test::TProgramResult result = test::RunProgram("/usr/bin/unshare", shell);
    if (result.Status == 90 || result.Status == -1 || result.Err.find("unshare") != std::string::npos)
      GTEST_SKIP() << "no tmpfs of its own can be mounted here: " << result.Err;
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(ReadBytes(listing + ".err"), mount + "/out.adi: I/O error 28.\n");
    const std::string left = withoutTime(ReadBytes(copy));
    EXPECT_TRUE(left == expected) << left.size() << " bytes, not " << expected.size();
    EXPECT_EQ(ReadBytes(listing), "out.adi\n");
  }
}

// An output that is a symbolic link, into a logging program's folder say,
// stays one, whether the file it leads to is there or not yet: the run puts
// its file where the link leads, a run that converts nothing leaves the
// bytes there, and one that stops later leaves the whole blocks.
TEST_F(OutputTest, ALinkedOutputStaysALink) {
  const std::string good = Log("good.edi", 3);
  const std::string bad = dir_.Write("bad.edi", "[REG1TEST;1]\r\nTName=x\r\n");
  const std::string block = Converted({good});
  std::filesystem::create_directory(dir_.Path("logbook"));
  const std::string file = dir_.Path("logbook/contest.adi");
  std::filesystem::create_symlink("logbook/contest.adi", output_);
  const auto run = [&](const std::vector<std::string>& inputs) {
    std::vector<std::string> arguments{"-o", output_};
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    return test::RunProgram(KESTRANE_CONVERT, arguments).Status;
  };
  EXPECT_EQ(run({good}), 0);
  EXPECT_EQ(ReadBytes(file), block);
  dir_.Write("logbook/contest.adi", "old");
  EXPECT_EQ(run({bad, good}), 1);
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_EQ(run({good, bad}), 1);
  EXPECT_EQ(ReadBytes(file), block);
  EXPECT_EQ(std::filesystem::read_symlink(output_), "logbook/contest.adi");
  EXPECT_TRUE(LeftOutputFiles(dir_.Path("")).empty());
  EXPECT_TRUE(LeftOutputFiles(dir_.Path("logbook")).empty());
}

#endif

}  // namespace
}  // namespace kestrane
