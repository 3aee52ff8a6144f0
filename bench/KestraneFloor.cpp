// SPDX-License-Identifier: MIT
// kestrane-floor: the least a conversion has to do, as one process with
// plain buffered I/O: read every input to its end, then write a new file of
// the output's size beside the output, 64 KiB at a time, as the converter
// writes in line, and, as an output that a power cut must not leave half
// written needs, have its bytes put on the disk and move it over the
// output. It calls the C library only, so it loads no more than cat does.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

char buffer[64 * 1024];

int Fail(const char* what) {
  std::perror(what);
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fputs("Usage: kestrane-floor OUTPUT BYTES INPUT...\n", stderr);
    return 2;
  }
  for (int index = 3; index < argc; ++index) {
    const int input = open(argv[index], O_RDONLY | O_CLOEXEC);
    if (input < 0) return Fail(argv[index]);
    ssize_t got;
    while ((got = read(input, buffer, sizeof buffer)) > 0) {
    }
    if (got < 0 || close(input) != 0) return Fail(argv[index]);
  }
  char temporary[4096];
  std::snprintf(temporary, sizeof temporary, "%s.floor-new", argv[1]);
  const int output = open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (output < 0) return Fail(temporary);
  for (unsigned long long left = std::strtoull(argv[2], nullptr, 10); left > 0;) {
    const size_t size = left < sizeof buffer ? left : sizeof buffer;
    const ssize_t put = write(output, buffer, size);
    if (put < 0) return Fail(temporary);
    left -= static_cast<unsigned long long>(put);
  }
  if (fdatasync(output) != 0 || close(output) != 0) return Fail(temporary);
  if (rename(temporary, argv[1]) != 0) return Fail(argv[1]);
  return 0;
}
