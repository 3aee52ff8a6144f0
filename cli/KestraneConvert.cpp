// SPDX-License-Identifier: MIT
// kestrane-convert: converts EDI contest logs into one ADIF file, or checks
// them, for batch use and scripts.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ClosedPipe.h"
#include "CommandLine.h"
#include "Console.h"
#include "Conversion.h"
#include "Errors.h"
#include "FileCheck.h"
#include "MessageLines.h"
#include "Signals.h"

namespace {

using namespace kestrane;

// The exit status of a run whose output was a pipe that its reader closed.
constexpr int kReaderClosed = 3;

void PrintWarning(const TWarning& warning) { Print(stderr, WarningLine(warning) + '\n'); }

// Prints the one line of the error that stopped a run, naming its file and,
// for a number that does not convert, its line.
int Convert(const TCommandLine& line) {
  TReadPlace place;
  TConversionOptions options;
  options.Warnings = PrintWarning;
  options.Adif3 = line.Adif3;
  options.Lenient = line.Lenient;
  options.Place = &place;
  // A file named "-" is written as ./- .
  options.StandardOutput = line.Output == "-";
  try {
    RunConversion(line.Inputs, line.Output, options,
                  [](std::string_view message) { Print(stderr, std::string(message) + '\n'); });
  } catch (const TSilentStop&) {
    return 1;
  } catch (const TClosedPipe&) {
    // The reader of the output (standard output, a named pipe) has had what
    // it wanted, as head has: nothing to say.
    return kReaderClosed;
  } catch (const std::exception& error) {
    Print(stderr, StopLine(error, place) + '\n');
    return 1;
  }
  return 0;
}

// Checks every input, prints every error, then one summary line.
int Check(const TCommandLine& line) {
  TConversionOptions options;
  options.Warnings = PrintWarning;
  options.Lenient = line.Lenient;
  int converting = 0;
  int qsos = 0;
  try {
    const TContestLogPtr log = NewContestLog();
    for (const std::string& input : line.Inputs) {
      const TFileCheck check = CheckFile(input, *log, options, [](const TCheckError& error) {
        Print(stderr, CheckErrorLine(error) + '\n');
      });
      converting += check.Converts ? 1 : 0;
      qsos += check.QsoCount;
    }
  } catch (const std::exception& error) {
    Print(stderr, ErrorBoxText(error.what()) + '\n');
    return 1;
  }
  const int files = static_cast<int>(line.Inputs.size());
  Print(stdout, CheckSummary(files, converting, qsos) + '\n');
  return converting == files ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  HandleEndingSignals();
  std::vector<std::string> arguments = ProgramArguments(argc, argv);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  TCommandLine line;
  try {
    line = ParseCommandLine(static_cast<int>(arguments.size()), pointers.data());
  } catch (const TUsageError& error) {
    Print(stderr, std::string("kestrane-convert: ") + error.what() +
                      "\nTry 'kestrane-convert --help' for more information.\n");
    return 2;
  }
  switch (line.Action) {
    case TCommandLine::TAction::Help:
      Print(stdout, UsageText());
      return 0;
    case TCommandLine::TAction::Version:
      Print(stdout, "kestrane-convert 1.0\n");
      return 0;
    case TCommandLine::TAction::Check:
      return Check(line);
    case TCommandLine::TAction::Convert:
      break;
  }
  return Convert(line);
}
