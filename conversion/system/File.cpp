// SPDX-License-Identifier: MIT
#include "File.h"

namespace kestrane {

// Tests the first identity before comparing, because two empty optionals are equal and two missing
// files would otherwise pass as one.
bool SameFile(const std::string& first, const std::string& second) {
  const std::optional<TFileIdentity> file = FileIdentity(first);
  return file && file == FileIdentity(second);
}

}  // namespace kestrane
