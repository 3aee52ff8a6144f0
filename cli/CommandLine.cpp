// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <getopt.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace kestrane {

namespace {

// An option's id is its letter when it has a short form; ids of long-only
// options lie above every letter.
enum TOptionId : int {
  kOutput = 'o',
  kHelp = 'h',
  kVersion = 256,
  kCheck,
  kAdif3,
  kLenient,
};

struct TOptionSpec {
  TOptionId Id;
  const char* Name;  // the long form, without "--"
  bool NeedsValue;
  void (*Apply)(TCommandLine& line, const char* value);
};

using TAction = TCommandLine::TAction;

// Every option and what it does: one row each.
constexpr TOptionSpec kOptions[] = {
    {kOutput, "output", true, [](TCommandLine& l, const char* v) { l.Output = v; }},
    {kHelp, "help", false, [](TCommandLine& l, const char*) { l.Action = TAction::Help; }},
    {kVersion, "version", false, [](TCommandLine& l, const char*) { l.Action = TAction::Version; }},
    {kCheck, "check", false, [](TCommandLine& l, const char*) { l.Action = TAction::Check; }},
    {kAdif3, "adif3", false, [](TCommandLine& l, const char*) { l.Adif3 = true; }},
    {kLenient, "lenient", false, [](TCommandLine& l, const char*) { l.Lenient = true; }},
};

// Options that cannot be given together.
constexpr std::pair<TOptionId, TOptionId> kConflicts[] = {
    {kCheck, kOutput},
    {kCheck, kAdif3},
};

constexpr std::string_view kUsage =
    "Usage: kestrane-convert [--lenient] [--adif3] -o OUTPUT INPUT...\n"
    "       kestrane-convert --check [--lenient] INPUT...\n"
    "Converts EDI contest logs (REG1TEST) into one ADIF file, or checks them.\n"
    "\n"
    "  -o, --output FILE  the ADIF file to write; an existing file is replaced\n"
    "                     when the run ends; - writes it to standard output\n"
    "      --adif3        write ADIF 3.1.4 for logging programs and upload\n"
    "                     services: one header, one record per QSO\n"
    "      --lenient      also read logs that depart from the strict layout as\n"
    "                     contest programs write them, with a warning for each\n"
    "                     departure that changes what is read\n"
    "      --check        write nothing: read every input to its end, list every\n"
    "                     error of every file, then a summary\n"
    "  -h, --help         show this help and exit\n"
    "      --version      show the version and exit\n"
    "\n"
    "The inputs are converted in the order given, one ADIF block each; with\n"
    "--adif3 their records follow one header, and values ADIF would reject are\n"
    "left out with a warning (PATH:LINE: warning: TEXT). The first error stops\n"
    "the run. Errors go to standard error with the file and line they concern:\n"
    "PATH:LINE: MESSAGE (--check: PATH:LINE: error: MESSAGE).\n"
    "\n"
    "Exit status: 0 every file converted (--check: would convert); 1 the run\n"
    "stopped (--check: a file would not convert); 2 wrong usage; 3 the reader\n"
    "of the output closed it early.\n";

const TOptionSpec* FindOption(int id) {
  const auto* entry = std::find_if(std::begin(kOptions), std::end(kOptions),
                                  [&](const TOptionSpec& s) { return s.Id == id; });
  return entry == std::end(kOptions) ? nullptr : entry;
}

// How messages name an option: its short form where it has one.
std::string NameOf(int id) {
  if (id < kVersion) return {'-', static_cast<char>(id)};
  return "--" + std::string(FindOption(id)->Name);
}

// A long option as the user wrote it, without a value after '='.
std::string LongSpelling(std::string_view argument) {
  return std::string(argument.substr(0, argument.find('=')));
}

// getopt_long's complaint about the argument just read, as a usage error.
TUsageError GetoptError(int result, std::string_view argument) {
  // The BSD getopt_long of mingw-w64 also answers ':' for "--help=x"; a
  // value given after '=' is never missing.
  const bool valueGiven = argument.starts_with("--") && argument.find('=') != std::string_view::npos;
  if (result == ':' && !valueGiven) {
    const std::string name =
        argument.starts_with("--") ? LongSpelling(argument) : NameOf(optopt);
    return TUsageError("option '" + name + "' needs a value");
  }
  // A known option comes back as '?' when it was given a value it does not
  // take ("--help=x"); an unknown long option has no optopt.
  if (FindOption(optopt) != nullptr)
    return TUsageError("option '--" + std::string(FindOption(optopt)->Name) +
                       "' takes no value");
  if (optopt != 0)
    return TUsageError("unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'");
  return TUsageError("unknown option '" + LongSpelling(argument) + "'");
}

}  // namespace

TCommandLine ParseCommandLine(int argc, char* argv[]) {
  // The leading ':' tells a missing value (':') from an unknown option ('?').
  std::string shortOptions = ":";
  std::vector<option> longOptions;
  for (const TOptionSpec& entry : kOptions) {
    const int hasValue = entry.NeedsValue ? required_argument : no_argument;
    longOptions.push_back({entry.Name, hasValue, nullptr, entry.Id});
    if (entry.Id >= kVersion) continue;
    shortOptions += static_cast<char>(entry.Id);
    if (entry.NeedsValue) shortOptions += ':';
  }
  longOptions.push_back({});

  TCommandLine line;
  std::vector<int> given;
  opterr = 0;
  optind = 0;  // glibc: start afresh, whatever an earlier parse left
  for (int id; (id = getopt_long(argc, argv, shortOptions.c_str(),
                                 longOptions.data(), nullptr)) != -1;) {
    if (id == '?' || id == ':') throw GetoptError(id, argv[optind - 1]);
    const TOptionSpec& entry = *FindOption(id);
    if (entry.NeedsValue && *optarg == '\0')
      throw TUsageError("option '" + NameOf(id) + "' has an empty value");
    if (entry.NeedsValue && std::ranges::count(given, id) > 0)
      throw TUsageError("option '" + NameOf(id) + "' given more than once");
    given.push_back(id);
    entry.Apply(line, optarg);
    if (line.Action == TAction::Help || line.Action == TAction::Version) return line;
  }
  line.Inputs.assign(argv + optind, argv + argc);

  const auto isGiven = [&](int id) { return std::ranges::count(given, id) > 0; };
  for (const auto& [first, second] : kConflicts)
    if (isGiven(first) && isGiven(second))
      throw TUsageError(NameOf(first) + " and " + NameOf(second) +
                        " cannot be used together");
  if (line.Action == TAction::Convert && !isGiven(kOutput))
    throw TUsageError("no output file given (-o FILE)");
  if (line.Inputs.empty()) throw TUsageError("no input file given");
  return line;
}

// getopt_long moves the inputs, in their order, to the end of the argv it
// reads; a copy's pointers then tell where each stood.
std::vector<int> InputPlaces(int argc, char* argv[]) {
  std::vector<char*> permuted(argv, argv + argc);
  permuted.push_back(nullptr);
  TCommandLine line;
  try {
    line = ParseCommandLine(argc, permuted.data());
  } catch (const TUsageError&) {
    return {};
  }
  std::vector<int> places;
  for (auto input = permuted.end() - 1 - std::ssize(line.Inputs); input != permuted.end() - 1; ++input)
    places.push_back(static_cast<int>(std::find(argv, argv + argc, *input) - argv));
  return places;
}

std::string_view UsageText() { return kUsage; }

}  // namespace kestrane
