// libFuzzer target: whole conversion runs with every file held in memory and
// served through the table of system calls: no disk is touched, so it runs
// many times faster than the target on real files.

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

#include "ConversionProperties.h"
#include "MemoryFiles.h"

namespace kestrane::fuzz {
namespace {

class TMemoryStore : public TFileStore {
 public:
  std::string Put(const std::string& name, std::string_view bytes) override {
    files_.Put(name, bytes);
    return name;
  }
  std::string Bytes(const std::string& path) override { return files_.Bytes(path); }
  std::string PathOf(const std::string& name) override { return name; }
  void LimitReads(std::size_t bytes) override { files_.LimitReads(bytes); }
  int OpenFileMark() override { return files_.OpenCount(); }
  // The files in memory answer one thread.
  bool WritesBehind() override { return false; }

 private:
  TMemoryFiles files_;
};

}  // namespace
}  // namespace kestrane::fuzz

// Every run maps a log record of about 1 MB with MAP_POPULATE, which fills
// all its pages at once: right for the largest logs, but a fuzz input has a
// few QSOs, and filling the pages took three quarters of this target's time.
// The link wraps mmap (-Wl,--wrap=mmap) so that the conversion's mappings
// are made lazily here: a run touches only the pages it uses, and they are
// zero all the same. The target on real files keeps the program's mapping.
extern "C" void* __real_mmap(void* address, std::size_t length, int protection, int flags,
                             int fd, off_t offset);
extern "C" void* __wrap_mmap(void* address, std::size_t length, int protection, int flags,
                             int fd, off_t offset) {
  return __real_mmap(address, length, protection, flags & ~MAP_POPULATE, fd, offset);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kestrane::fuzz::TMemoryStore store;
  kestrane::fuzz::CheckConversion({reinterpret_cast<const char*>(data), size}, store);
  return 0;
}
