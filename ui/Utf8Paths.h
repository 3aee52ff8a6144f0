// SPDX-License-Identifier: MIT
#pragma once

// Paths as the file dialogs give them and the core takes them: UTF-8 on
// every system.

#include <filesystem>
#include <string>

namespace kestrane {

// A path made from a char8_t string takes UTF-8 as such on Windows too.
inline std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

inline std::string FolderOf(const std::string& path) { return Utf8(PathOf(path).parent_path()); }

}  // namespace kestrane
