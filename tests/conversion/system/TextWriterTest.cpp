// SPDX-License-Identifier: MIT
// The text writer over standard output.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include "ChildProcess.h"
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
                TTextWriter out(TFile::StandardOutput());
                out.WriteLine("closed");
                out.Close();
              }
              {
                TTextWriter out(TFile::StandardOutput());
                out.WriteLine("destroyed");
              }
              return std::string(::write(STDOUT_FILENO, "after", 5) == 5 ? "open" : "closed");
            }),
            "open");
  EXPECT_EQ(test::ReadBytes(path), "closed\r\ndestroyed\r\nafter");
}

}  // namespace
}  // namespace kestrane
