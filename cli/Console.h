// SPDX-License-Identifier: MIT
#pragma once

// kestrane-convert's arguments and messages: UTF-8 inside the program on
// every system, whatever the system speaks at its edges.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

// The program's arguments in UTF-8, the program's name first.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

// Writes text whole to stream, stdout or stderr: as it is where the stream
// leads to a file or a pipe, as characters where it leads to a console.
void Print(std::FILE* stream, std::string_view text);

}  // namespace kestrane
