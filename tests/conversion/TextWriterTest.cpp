// The text writer: over standard output, and writing behind its caller.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <optional>
#include <system_error>
#include <thread>

#include "ChildProcess.h"
#include "SysCallSpy.h"
#include "TestFiles.h"
#include "TextWriter.h"

namespace kestrane {
namespace {

// Standard output belongs to the process: a writer over it, closed or
// destroyed, leaves it open for whatever the process writes next.
TEST(TextWriterTest, StandardOutputStaysOpen) {
  test::TTempDir dir;
  const std::string path = dir.Path("stdout");
  EXPECT_EQ(test::InChild([&] {
              const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
              if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) return std::string("no redirection");
              {
                TTextWriter out(TPosixFile::StandardOutput());
                out.WriteLine("closed");
                out.Close();
              }
              {
                TTextWriter out(TPosixFile::StandardOutput());
                out.WriteLine("destroyed");
              }
              return std::string(::write(STDOUT_FILENO, "after", 5) == 5 ? "open" : "closed");
            }),
            "open");
  EXPECT_EQ(test::ReadBytes(path), "closed\r\ndestroyed\r\nafter");
}

struct TWritten {
  std::string Bytes;
  // The writing call that threw, counted from 1, and the error's code.
  int FailedCall = 0;
  int Code = 0;
};

// Writes about 450 KB, seven buffers, in lines, texts of any length and text put in the
// buffer, settling after every call; the failing write, if any, fails with
// ENOSPC.
TWritten WriteText(TTextWriter::TWriting writing, std::optional<int> failingWrite) {
  test::TTempDir dir;
  const std::string path = dir.Path("out");
  TWritten written;
  {
    test::TSysCallSpy spy;
    if (failingWrite) spy.Fail(test::TStep::Write, *failingWrite, ENOSPC);
    TTextWriter out(TPosixFile::CreateForWriting(path), writing);
    const std::string block(70000, 'b');
    int call = 0;
    try {
      for (call = 1; call <= 3000; ++call) {
        const std::string line = "line " + std::to_string(call);
        if (call % 500 == 0) {
          out.Write(block);
        } else if (char* space = call % 2 ? out.Space(line.size()) : nullptr) {
          std::copy(line.begin(), line.end(), space);
          out.Commit(space + line.size());
        } else {
          out.WriteLine(line);
        }
        out.Settle();
      }
      out.Close();
    } catch (const TIoError& error) {
      written.FailedCall = call;
      written.Code = error.Code();
    }
  }
  written.Bytes = test::ReadBytes(path);
  return written;
}

// Written behind, a file gets the same bytes, and once settled the writer
// throws where writing in line throws.
TEST(TextWriterTest, WritingBehindIsWritingInLineOnceSettled) {
  for (const std::optional<int> failingWrite : {std::optional<int>(), std::optional<int>(1),
                                                std::optional<int>(4), std::optional<int>(7)}) {
    const TWritten inLine = WriteText(TTextWriter::TWriting::InLine, failingWrite);
    const TWritten behind = WriteText(TTextWriter::TWriting::Behind, failingWrite);
    const int failing = failingWrite.value_or(0);
    EXPECT_EQ(inLine.Bytes.size(), failing ? (failing - 1) * 65536u : 448828u) << failing;
    EXPECT_EQ(behind.Bytes, inLine.Bytes) << failing;
    EXPECT_EQ(behind.FailedCall, inLine.FailedCall) << failing;
    EXPECT_EQ(behind.Code, inLine.Code) << failing;
    EXPECT_EQ(inLine.Code, failing ? ENOSPC : 0) << failing;
  }
}

// Where the system gives no thread, the file is written in line.
TEST(TextWriterTest, WritingBehindWritesInLineWithoutAThread) {
  EXPECT_EQ(test::InChild([] {
              const rlimit none{0, 0};
              if (!test::DropPrivileges() || ::setrlimit(RLIMIT_NPROC, &none) != 0)
                return std::string("no limit");
              try {
                std::thread([] {}).join();
                return std::string("a thread started");
              } catch (const std::system_error&) {
              }
              const TWritten inLine = WriteText(TTextWriter::TWriting::InLine, {});
              const TWritten behind = WriteText(TTextWriter::TWriting::Behind, {});
              return std::string(behind.Bytes == inLine.Bytes && behind.FailedCall == 0 &&
                                         inLine.Bytes.size() == 448828
                                     ? "same"
                                     : "different");
            }),
            "same");
}

}  // namespace
}  // namespace kestrane
