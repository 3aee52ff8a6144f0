// SPDX-License-Identifier: MIT
// kestrane-adifgen: writes deterministic, realistic ADIF logbooks and
// contest logs for benchmarks and manual trials of the converter.

#include <getopt.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "AdifGenerator.h"

namespace {

// Reads the options, then writes one generated ADIF file for each remaining argument, as a contest
// log with -c and as a logbook otherwise. The exit status is 0 on success or after -h, 1 when a
// writer throws and 2 on wrong usage.
constexpr const char* kUsage =
    "Usage: kestrane-adifgen [-s SEED] [-c] -n QSOS FILE...\n"
    "Writes one ADI file of QSOS QSOs to each FILE: a station's logbook of\n"
    "several years and bands, or with -c the log of one contest on one band.\n"
    "The n-th FILE is made from SEED + n - 1 (SEED defaults to 1), so the\n"
    "same arguments always give the same bytes. Every logbook holds the 2m\n"
    "QSOs of the IARU Region 1 VHF contest from 202409071400 to 202409081359.\n";

}  // namespace

int main(int argc, char* argv[]) {
  unsigned long long seed = 1;
  // -1 stands for a missing -n, so that an explicit 0 is still accepted.
  int qsos = -1;
  bool contest = false;
  for (int option; (option = getopt(argc, argv, "s:n:ch")) != -1;) {
    switch (option) {
      case 's':
        seed = std::strtoull(optarg, nullptr, 10);
        break;
      case 'n':
        qsos = std::atoi(optarg);
        break;
      case 'c':
        contest = true;
        break;
      case 'h':
        std::cout << kUsage;
        return 0;
      default:
        std::cerr << kUsage;
        return 2;
    }
  }
  // getopt leaves optind at the first file name; equal to argc, it means that none was given.
  if (qsos < 0 || optind == argc) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    for (int index = optind; index < argc; ++index) {
      const std::uint64_t fileSeed = seed + static_cast<std::uint64_t>(index - optind);
      if (contest)
        kestrane::bench::WriteAdifContestLog(argv[index], fileSeed, qsos);
      else
        kestrane::bench::WriteAdifLogbook(argv[index], fileSeed, qsos);
    }
  } catch (const std::exception& error) {
    // The first failure ends the loop: files written before it stay, and later ones are not begun.
    std::cerr << "kestrane-adifgen: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
