// kestrane-convert: converts EDI contest logs into one ADIF file, for batch
// use and scripts.

#include <getopt.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "ConversionOptions.h"
#include "Errors.h"

namespace {

constexpr const char* kUsage =
    "Usage: kestrane-convert -o OUTPUT INPUT...\n"
    "Converts EDI contest logs (REG1TEST) into one ADIF file.\n"
    "\n"
    "  -o, --output FILE  the ADIF file to write; an existing file is replaced\n"
    "      --adif3        write ADIF 3.1.4 for logging programs and upload\n"
    "                     services: one header, one record per QSO\n"
    "  -h, --help         show this help and exit\n"
    "      --version      show the version and exit\n"
    "\n"
    "The inputs are converted in the order given, one ADIF block each;\n"
    "with --adif3 their records follow one header, and values ADIF would reject\n"
    "are left out with a warning on stderr (PATH:LINE: warning: TEXT).\n"
    "Exit status: 0 all converted, 1 the run stopped (the reason on stderr),\n"
    "2 wrong usage.\n";

int UsageError() {
  std::cerr << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  enum { kVersionOption = 256, kAdif3Option };
  const option options[] = {
      {"output", required_argument, nullptr, 'o'},
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, kVersionOption},
      {"adif3", no_argument, nullptr, kAdif3Option},
      {nullptr, 0, nullptr, 0},
  };
  std::string output;
  bool haveOutput = false;
  bool adif3 = false;
  opterr = 0;
  for (int option; (option = getopt_long(argc, argv, "o:h", options, nullptr)) != -1;) {
    switch (option) {
      case 'o':
        output = optarg;
        haveOutput = true;
        break;
      case 'h':
        std::cout << kUsage;
        return 0;
      case kAdif3Option:
        adif3 = true;
        break;
      case kVersionOption:
        std::cout << "kestrane-convert 1.0\n";
        return 0;
      default:
        return UsageError();
    }
  }
  const std::vector<std::string> inputs(argv + optind, argv + argc);
  if (!haveOutput || inputs.empty()) return UsageError();

  try {
    kestrane::TConversionOptions options;
    options.Adif3 = adif3;
    options.Warnings = [](const kestrane::TWarning& warning) {
      std::cerr << warning.Path;
      if (warning.Line > 0) std::cerr << ':' << warning.Line;
      std::cerr << ": warning: " << warning.Text << '\n';
    };
    kestrane::RunConversion(inputs, output, options, [](std::string_view message) {
      std::cerr << message << '\n';
    });
  } catch (const kestrane::TSilentStop&) {
    return 1;
  } catch (const std::exception& error) {
    std::cerr << kestrane::ErrorBoxText(error.what()) << '\n';
    return 1;
  }
  return 0;
}
