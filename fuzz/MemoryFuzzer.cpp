// libFuzzer target: whole conversion runs with every file held in memory and
// served through the table of system calls: no disk is touched, so it runs
// many times faster than the target on real files.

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

 private:
  TMemoryFiles files_;
};

}  // namespace
}  // namespace kestrane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kestrane::fuzz::TMemoryStore store;
  kestrane::fuzz::CheckConversion({reinterpret_cast<const char*>(data), size}, store);
  return 0;
}
