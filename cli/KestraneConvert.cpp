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
#include "ConsoleDiagnostics.h"
#include "Conversion.h"
#include "Errors.h"
#include "FileCheck.h"
#include "MessageLines.h"
#include "QuotedText.h"
#include "Signals.h"

namespace {

using namespace kestrane;

// The exit status of a run whose output was a pipe that its reader closed.
constexpr int kReaderClosed = 3;

// Converts; prints the warnings of each log once it is done, and the error
// that stops the run in one line after them, naming its file and, for a
// number that does not convert, its line.
int Convert(const TCommandLine& line) {
  TConsoleDiagnostics console(TConsoleDiagnostics::TMode::kRun);
  TConversionOptions options;
  options.Adif3 = line.Adif3;
  options.Lenient = line.Lenient;
  options.Converted = [&](const std::string&, int) { console.EndFile(); };
  // A file named "-" is written as ./- .
  options.StandardOutput = line.Output == "-";
  try {
    RunConversion(line.Inputs, line.Output, options, console);
  } catch (const TSilentStop&) {
    return 1;
  } catch (const TClosedPipe&) {
    // The reader of the output (standard output, a named pipe) has had what
    // it wanted, as head has: no line of an error, only the warnings held.
    console.EndFile();
    return kReaderClosed;
  } catch (const TStopError& stop) {
    console.Stop(stop.Diagnostic());
    return 1;
  } catch (const std::exception& error) {
    console.Stop(UnforeseenStop(error));
    return 1;
  }
  return 0;
}

// Checks every input, prints every error, then one summary line.
int Check(const TCommandLine& line) {
  TConsoleDiagnostics console(TConsoleDiagnostics::TMode::kCheck);
  TConversionOptions options;
  options.Lenient = line.Lenient;
  TCheckTally tally;
  try {
    const TContestLogPtr log = NewContestLog();
    for (const std::string& input : line.Inputs) {
      tally.Add(CheckFile(input, *log, options, console));
      console.EndFile();
    }
  } catch (const std::exception& error) {
    console.Stop(UnforeseenStop(error));
    return 1;
  }
  Print(stdout, CheckSummary(tally) + '\n');
  return tally.AllConvert() ? 0 : 1;
}

}  // namespace

// Memory that runs out before or after a run, as the arguments are taken,
// ends the program with its message too.
int main(int argc, char* argv[]) try {
  HandleEndingSignals();
  std::vector<std::string> arguments = ProgramArguments(argc, argv);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  TCommandLine line;
  try {
    line = ParseCommandLine(static_cast<int>(arguments.size()), pointers.data());
  } catch (const TUsageError& error) {
    // The problem may quote an argument: one line, whatever it holds.
    Print(stderr, "kestrane-convert: " + VisibleText(error.what()) +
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
} catch (const std::exception& error) {
  Print(stderr, StopLine(UnforeseenStop(error)) + '\n');
  return 1;
}
