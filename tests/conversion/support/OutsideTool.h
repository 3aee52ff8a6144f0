// SPDX-License-Identifier: MIT
#pragma once

// Programs of the build machine that tests hold our output against: what
// they print, and that they ran.

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestFiles.h"

namespace kestrane::test {

// word in single quotes for the shell, its own single quotes kept.
inline std::string ShellWord(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

struct TToolRun {
  std::string Out;
  std::string Err;
};

// Runs program with arguments, input on its standard input, in dir; throws
// when it cannot be found or ends with a failure.
inline TToolRun RunOutsideTool(const std::string& program, const std::vector<std::string>& arguments,
                               const TTempDir& dir, const std::string& input = "") {
  if (program.empty()) throw std::runtime_error("a tool was not found when the build was configured");
  const std::string in = dir.Write("tool-in.txt", input);
  const std::string out = dir.Path("tool-out.txt"), err = dir.Path("tool-err.txt");
  std::string command = ShellWord(program);
  for (const std::string& argument : arguments) command += " " + ShellWord(argument);
  command += " <" + ShellWord(in) + " >" + ShellWord(out) + " 2>" + ShellWord(err);
  const int status = std::system(command.c_str());
  TToolRun run{ReadBytes(out), ReadBytes(err)};
  if (status != 0) throw std::runtime_error(program + " failed: " + run.Err);
  return run;
}

}  // namespace kestrane::test
