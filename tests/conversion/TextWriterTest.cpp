// The text writer: over standard output, and writing behind its caller.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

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
  // The sizes of the file's writes, as the system saw them.
  std::vector<std::size_t> Pieces;
  // The writing call that threw, counted from 1 (the last is Close), and
  // the error's code.
  int FailedCall = 0;
  int Code = 0;
};

constexpr int kCalls = 20000;

// The text of WriteText, and how long it is after each call.
struct TText {
  std::string Bytes;
  std::vector<std::size_t> After{0};
};

// Writes about 7 MB, past the megabytes that writing behind writes in line,
// in lines, texts of any length and text put in the buffer, settling after
// every call; the failing write, if any, fails with ENOSPC.
TWritten WriteText(TTextWriter::TWriting writing, std::optional<int> failingWrite,
                   TText* text = nullptr) {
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
      for (call = 1; call <= kCalls; ++call) {
        std::string line = "line " + std::to_string(call);
        if (call % 200 == 0) {
          out.Write(block);
          line = block;
        } else if (char* space = call % 2 ? out.Space(line.size()) : nullptr) {
          std::copy(line.begin(), line.end(), space);
          out.Commit(space + line.size());
        } else {
          out.WriteLine(line);
          line += "\r\n";
        }
        if (text != nullptr) {
          text->Bytes += line;
          text->After.push_back(text->Bytes.size());
        }
        out.Settle();
      }
      out.Close();
    } catch (const TIoError& error) {
      written.FailedCall = call;
      written.Code = error.Code();
    }
    for (const test::TSysCall& syscall : spy.Calls())
      if (syscall.Step == test::TStep::Write && !syscall.Failed)
        written.Pieces.push_back(syscall.Bytes);
  }
  written.Bytes = test::ReadBytes(path);
  return written;
}

// However its pieces reach the file, in line or behind, a writer that is
// settled after every call throws in the call that hands over the failing
// piece, and the file holds the pieces before it.
TEST(TextWriterTest, WritingBehindIsWritingInLineOnceSettled) {
  for (const TTextWriter::TWriting writing :
       {TTextWriter::TWriting::InLine, TTextWriter::TWriting::Behind}) {
    TText text;
    const TWritten whole = WriteText(writing, {}, &text);
    ASSERT_EQ(whole.Bytes, text.Bytes);
    ASSERT_GT(whole.Pieces.size(), 20u);
    const std::size_t piece = whole.Pieces.front();
    // Failures in line, where writing behind still writes in line, and in
    // the writer's thread.
    for (const int failing : {1, 2, 10, 17, 20, 25}) {
      const TWritten cut = WriteText(writing, failing);
      const std::size_t kept = (failing - 1) * piece;
      EXPECT_EQ(cut.Bytes, text.Bytes.substr(0, kept)) << failing;
      EXPECT_EQ(cut.Code, ENOSPC) << failing;
      // The failing piece is handed over in the call that overfills it.
      const auto overfilling =
          std::upper_bound(text.After.begin(), text.After.end(), kept + piece);
      EXPECT_EQ(cut.FailedCall, overfilling - text.After.begin()) << failing;
    }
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
              TText text;
              const TWritten behind = WriteText(TTextWriter::TWriting::Behind, {}, &text);
              return std::string(behind.Bytes == text.Bytes && behind.FailedCall == 0
                                     ? "same"
                                     : "different");
            }),
            "same");
}

}  // namespace
}  // namespace kestrane
