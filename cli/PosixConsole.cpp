// SPDX-License-Identifier: MIT
#include "Console.h"

namespace kestrane {

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
  return {argv, argv + argc};
}

// Messages go through the C library's streams, not iostreams, whose set-up
// of the C++ locale cost every start some 44,000 instructions and a dozen
// page faults. A message is put together first and written whole.
void Print(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace kestrane
