// SPDX-License-Identifier: MIT
#pragma once

// The files the process holds open, to compare before and after a run: on
// Linux its descriptors with what they refer to; on Windows, which lists no
// handles, the files in folder that some handle holds, found by trying to
// open each without sharing. Each entry is a name and the file it leads to.

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#ifdef _WIN32
#include "WindowsSysCalls.h"
#endif

#include "TestFiles.h"

namespace kestrane::test {

using TOpenFiles = std::set<std::pair<std::string, std::string>>;

#ifdef _WIN32
inline TOpenFiles OpenFiles(const std::string& folder) {
  TOpenFiles held;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PathOf(folder), error)) {
    if (!entry.is_regular_file()) continue;
    const HANDLE file = ::CreateFileW(entry.path().c_str(), GENERIC_READ, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      ::CloseHandle(file);
    } else if (::GetLastError() == ERROR_SHARING_VIOLATION) {
      held.emplace(Utf8(entry.path()), Utf8(entry.path()));
    }
  }
  return held;
}
#else
inline TOpenFiles OpenFiles(const std::string&) {
  TOpenFiles fds;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink(entry.path(), error);
    fds.emplace(entry.path().filename().string(), error ? "" : target.string());
  }
  return fds;
}
#endif

}  // namespace kestrane::test
