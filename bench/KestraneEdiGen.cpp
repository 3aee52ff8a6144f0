// SPDX-License-Identifier: MIT
// kestrane-edigen: writes deterministic, realistic EDI logs for benchmarks
// and manual trials of the converter.

#include <getopt.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "EdiGenerator.h"

namespace {

// Parses a seed and a QSO count, then has WriteEdiLog make one log per FILE in argument order. A
// usage error exits with 2, an exception while writing with 1.
constexpr const char* kUsage =
    "Usage: kestrane-edigen [-s SEED] -n QSOS FILE...\n"
    "Writes one REG1TEST log of QSOS QSO lines (0 to 9999) to each FILE.\n"
    "The n-th FILE is made from SEED + n - 1 (SEED defaults to 1), so the\n"
    "same arguments always give the same bytes.\n";

}  // namespace

int main(int argc, char* argv[]) {
  unsigned long long seed = 1;
  // Stays out of range unless -n is given, so the check after the loop also catches a missing
  // count.
  int qsos = -1;
  for (int option; (option = getopt(argc, argv, "s:n:h")) != -1;) {
    switch (option) {
      case 's': seed = std::strtoull(optarg, nullptr, 10); break;
      case 'n': qsos = std::atoi(optarg); break;
      case 'h': std::cout << kUsage; return 0;
      default: std::cerr << kUsage; return 2;
    }
  }
  if (qsos < 0 || qsos > 9999 || optind == argc) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    // Each file gets its own seed: -s 5 with three files uses 5, 6 and 7.
    for (int index = optind; index < argc; ++index)
      kestrane::bench::WriteEdiLog(argv[index], seed + (index - optind), qsos);
  } catch (const std::exception& error) {
    std::cerr << "kestrane-edigen: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
