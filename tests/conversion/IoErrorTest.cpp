// Real failures of the file system, each shown by its own message.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "Conversion.h"
#include "Errors.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

// Runs a conversion; returns "<code> <message>" of the I/O error that stopped
// it, or what else happened.
std::string IoFailure(const std::vector<std::string>& inputs, const std::string& output) {
  try {
    RunConversion(inputs, output, [](std::string_view) {});
  } catch (const TIoError& error) {
    return std::to_string(error.Code()) + " " + error.what();
  } catch (const std::exception& error) {
    return std::string("other error: ") + error.what();
  }
  return "no error";
}

// Runs check in a child process, for limits and identities the test process
// must not take on; returns what check returned.
std::string InChild(const std::function<std::string()>& check) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    const std::string result = check();
    [[maybe_unused]] auto written = ::write(pipeEnds[1], result.data(), result.size());
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string result;
  char buffer[256];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<std::size_t>(got));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return result;
}

// Root reads and writes whatever the permissions say; drop to nobody.
bool DropPrivileges() { return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0); }

class IoErrorTest : public ::testing::Test {
 protected:
  test::TTempDir dir_;
  std::string log_ = dir_.Write("log.edi", test::JoinLines(test::EdiLinesWithQsos(3)));
};

TEST_F(IoErrorTest, MissingInputsAndFolders) {
  const std::string output = dir_.Path("out.adi");
  EXPECT_EQ(IoFailure({log_, dir_.Path("missing.edi")}, output), "2 File not found");
  EXPECT_EQ(IoFailure({dir_.Path("missing/log.edi")}, output), "3 Invalid filename");
  EXPECT_EQ(IoFailure({log_ + "/log.edi"}, output), "3 Invalid filename");
  // The output is made first: a missing input is never reached.
  EXPECT_EQ(IoFailure({dir_.Path("missing.edi")}, dir_.Path("missing/out.adi")),
            "3 Invalid filename");
  EXPECT_FALSE(std::filesystem::exists(dir_.Path("missing")));
}

TEST_F(IoErrorTest, OutputThatCannotBeWritten) {
  EXPECT_EQ(IoFailure({log_}, dir_.Path("")), "21 I/O error 21");
  EXPECT_EQ(IoFailure({log_}, "/dev/full"), "28 I/O error 28");
  EXPECT_EQ(IoFailure({dir_.Path("")}, dir_.Path("out.adi")), "21 I/O error 21");
}

TEST_F(IoErrorTest, AccessDenied) {
  const std::string readOnly = dir_.Write("read-only.adi", "keep");
  ::chmod(readOnly.c_str(), 0444);
  const std::string unreadable = dir_.Write("unreadable.edi", "x");
  ::chmod(unreadable.c_str(), 0);
  ::chmod(dir_.Path("").c_str(), 0777);
  const std::string output = dir_.Path("out.adi");

  EXPECT_EQ(InChild([&] {
              if (!DropPrivileges()) return std::string("cannot drop privileges");
              return IoFailure({log_}, readOnly) + "|" + IoFailure({unreadable}, output);
            }),
            "5 File access denied|5 File access denied");
  EXPECT_EQ(test::ReadBytes(readOnly), "keep");
}

TEST_F(IoErrorTest, TooManyOpenFiles) {
  const std::string output = dir_.Path("out.adi");
  EXPECT_EQ(InChild([&] {
              const rlimit limit{32, 32};
              if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return std::string("setrlimit");
              while (::open("/dev/null", O_RDONLY) >= 0) {
              }
              return IoFailure({log_}, output);
            }),
            "4 Too many open files");
}

}  // namespace
}  // namespace kestrane
