// SPDX-License-Identifier: MIT
#include "ScratchFolder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace kestrane::bench {

TScratchFolder::TScratchFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "kestrane-bench-XXXXXX").string();
  // mkdtemp creates the folder and writes its unique name over the six X's in pattern itself, so
  // path_ is set only afterwards.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot create a scratch folder: " +
                             std::string(std::strerror(errno)));
  path_ = pattern;
}

TScratchFolder::~TScratchFolder() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kestrane::bench
