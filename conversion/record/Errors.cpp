// SPDX-License-Identifier: MIT
#include "Errors.h"

namespace kestrane {

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() &&
      static_cast<unsigned char>(message.back()) >
          static_cast<unsigned char>('.'))
    return message + '.';
  return message;
}

}  // namespace kestrane
