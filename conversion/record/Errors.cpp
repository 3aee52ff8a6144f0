// SPDX-License-Identifier: MIT
#include "Errors.h"

namespace kestrane {

// The last byte is compared unsigned, so a message ending in a UTF-8 letter such as "ä" gains its
// "." too.
std::string Sentence(std::string_view message) {
  std::string sentence(message);
  if (!message.empty() &&
      static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
    sentence += '.';
  return sentence;
}

std::string ErrorBoxText(const std::string& message) { return Sentence(message); }

}  // namespace kestrane
