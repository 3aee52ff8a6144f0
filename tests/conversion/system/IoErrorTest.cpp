// Real failures of the file system, each shown by its own message.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "ChildProcess.h"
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
