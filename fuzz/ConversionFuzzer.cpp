// SPDX-License-Identifier: MIT
// libFuzzer target: whole conversion runs through real files in a scratch
// folder, so that the system's own file behaviour is part of every run.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ConversionProperties.h"
#include "FuzzCheck.h"
#include "PosixSysCalls.h"

namespace kestrane::fuzz {
namespace {

// Reads return at most this many bytes.
std::size_t readLimit = 0;

ssize_t LimitedRead(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, readLimit == 0 ? size : std::min(size, readLimit));
}

// A folder for the files of one process, on tmpfs where there is one.
class TDiskStore : public TFileStore {
 public:
  TDiskStore() {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                  : std::filesystem::temp_directory_path();
    std::string pattern = (base / "kestrane-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot make a scratch folder");
    path_ = pattern;
    SysCalls().Read = &LimitedRead;
  }
  ~TDiskStore() override {
    SysCalls().Read = &::read;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  std::string Put(const std::string& name, std::string_view bytes) override {
    const std::string path = PathOf(name);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check(file.good(), "cannot write " + path);
    return path;
  }
  std::string Bytes(const std::string& path) override {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  std::string PathOf(const std::string& name) override { return (path_ / name).string(); }
  void Remove(const std::string& path) override {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  std::size_t FileCount() override {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path_),
                                                  std::filesystem::directory_iterator()));
  }
  void LimitReads(std::size_t bytes) override { readLimit = bytes; }
  // The lowest free descriptor: it moves when a run leaves one open.
  int OpenFileMark() override {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(fd);
    return fd;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace
}  // namespace kestrane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kestrane::fuzz::TDiskStore store;
  kestrane::fuzz::CheckConversion({reinterpret_cast<const char*>(data), size}, store);
  return 0;
}
