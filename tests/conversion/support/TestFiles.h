// SPDX-License-Identifier: MIT
#pragma once

// Helpers shared by the core tests: a scratch folder and files in it. The
// logs to write into them are EdiLog.h's.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EdiLog.h"

namespace kestrane::test {

// A path given in UTF-8, as the core takes paths, and back: a path's
// string() on Windows is in the ANSI code page, which most names outside
// ASCII are not.
inline std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
inline std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

class TTempDir {
 public:
  // A new folder of a random name under the system's temporary folder.
  TTempDir() {
    std::random_device random;
    std::uniform_int_distribution<unsigned> digit(0, 35);
    const char* const kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = "kestrane-test-";
      for (int k = 0; k < 6; ++k) name += kDigits[digit(random)];
      path_ = std::filesystem::temp_directory_path() / name;
      if (std::filesystem::create_directory(path_)) return;
    }
    throw std::runtime_error("no new temporary folder");
  }
  ~TTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  // The path of name, UTF-8, in the folder; the folder itself, ending in a
  // separator, for an empty name.
  std::string Path(const std::string& name) const { return Utf8(path_ / PathOf(name)); }

  // Writes bytes to a file in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = Path(name);
    std::ofstream(PathOf(path), std::ios::binary) << bytes;
    return path;
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream file(PathOf(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The new files of outputs that a run left in folder, which must be none
// once it has ended: their names, in no order.
inline std::vector<std::string> LeftOutputFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder))) {
    const std::string name = Utf8(entry.path().filename());
    if (name.starts_with(".kestrane-") && name.ends_with(".tmp")) names.push_back(name);
  }
  return names;
}

}  // namespace kestrane::test
