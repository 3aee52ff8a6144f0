// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace kestrane::bench {

// A new, empty folder under the system's temporary folder, removed with all
// its files when the object goes.
class TScratchFolder {
 public:
  TScratchFolder();
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace kestrane::bench
