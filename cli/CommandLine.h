// SPDX-License-Identifier: MIT
#pragma once

// The command line of kestrane-convert: what it is asked to do, or what is
// wrong with how it was called.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

struct TCommandLine {
  enum class TAction { Convert, Check, Help, Version };
  TAction Action = TAction::Convert;
  std::string Output;               // -o: the ADIF file to write
  bool Adif3 = false;               // --adif3: write one ADIF 3.1.4 file
  bool Lenient = false;             // --lenient: read logs as contest programs write them
  std::vector<std::string> Inputs;  // the EDI files, in the order given
};

// Wrong usage. The message names the problem, without the program's name:
// "unknown option '--bogus'".
class TUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads main's arguments. --help and --version take effect where they stand,
// before whatever follows them is looked at. Throws TUsageError.
TCommandLine ParseCommandLine(int argc, char* argv[]);

// Where argv holds the inputs, by their index in it: none when the command
// line is wrong or asks for --help or --version. Leaves argv as it is.
std::vector<int> InputPlaces(int argc, char* argv[]);

// The full usage, as --help prints it.
std::string_view UsageText();

}  // namespace kestrane
