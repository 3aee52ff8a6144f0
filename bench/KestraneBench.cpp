// kestrane-bench: times kestrane-convert on generated EDI logs against the
// floor of the same I/O, and reports its peak memory.
//
// The floor is kestrane-floor: one process that reads the same input bytes
// and writes a new file of the output's size with plain buffered I/O. For
// reference, cat does the same as two processes (the inputs to /dev/null, a
// file of the output's size to a new file); for a file it uses
// copy_file_range, which is no plain I/O and not always faster.
//
// Each round runs all three, in an order that turns every round so that
// drift of the machine hits each alike. Figures are medians over the
// rounds; a ratio is the median of the per-round ratios.

#include <getopt.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EdiGenerator.h"
#include "ProcessRun.h"

namespace fs = std::filesystem;
using kestrane::bench::PeakRssKiB;
using kestrane::bench::RunProcess;
using kestrane::bench::TProcessRun;

namespace {

constexpr const char* kUsage =
    "Usage: kestrane-bench -c KESTRANE_CONVERT -w WORKDIR [-r ROUNDS] [-s KESTRANE_STARTUP]\n"
    "kestrane-floor is taken from the folder of kestrane-bench.\n";

constexpr double kRatioTarget = 2.0;
constexpr long kRssTargetKiB = 8 * 1024;
constexpr double kStartupTarget = 0.150;

struct TWorkload {
  std::string Name;
  int Logs = 0;
  int QsosPerLog = 0;
  std::vector<std::string> Inputs;
  std::uintmax_t InputBytes = 0;
};

struct TFigures {
  // Median seconds, wall and CPU (user and system).
  double Conversion = 0;
  double Floor = 0;
  double Cat = 0;
  double ConversionCpu = 0;
  double FloorCpu = 0;
  double CatCpu = 0;
  // Medians of the per-round ratios of the wall times, and of the CPU times
  // conversion/floor, which another load on the machine disturbs less.
  double Ratio = 0;
  double CatRatio = 0;
  double CpuRatio = 0;
  long ConversionRssKiB = 0;
  long FloorRssKiB = 0;
  std::uintmax_t OutputBytes = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

TWorkload MakeWorkload(const fs::path& folder, std::string name, int logs,
                       int qsosPerLog, std::uint64_t seed) {
  fs::create_directories(folder);
  TWorkload workload{std::move(name), logs, qsosPerLog, {}, 0};
  for (int log = 0; log < logs; ++log) {
    const std::string path = (folder / ("log" + std::to_string(log + 1) + ".edi")).string();
    kestrane::bench::WriteEdiLog(path, seed + static_cast<std::uint64_t>(log), qsosPerLog);
    workload.Inputs.push_back(path);
    workload.InputBytes += fs::file_size(path);
  }
  return workload;
}

TProcessRun Checked(const TProcessRun& run, const std::string& what) {
  if (run.ExitStatus != 0)
    throw std::runtime_error(what + " failed with status " + std::to_string(run.ExitStatus));
  return run;
}

class TBench {
 public:
  TBench(std::string converter, std::string floor, fs::path work, int rounds)
      : converter_(std::move(converter)), floor_(std::move(floor)),
        work_(std::move(work)), rounds_(rounds) {}

  TFigures Measure(const TWorkload& workload);
  long ConversionRssKiB(const TWorkload& workload);

 private:
  std::vector<std::string> ConvertArgv(const TWorkload& workload) const;
  std::vector<std::string> FloorArgv(const TWorkload& workload, std::uintmax_t outputBytes) const;
  TProcessRun Convert(const TWorkload& workload);
  TProcessRun Floor(const TWorkload& workload, std::uintmax_t outputBytes);
  // Both halves of the floor done by cat.
  TProcessRun Cat(const TWorkload& workload);

  std::string converter_;
  std::string floor_;
  fs::path work_;
  int rounds_;
  // Every run writes a new file, as removing the last one's output first.
  fs::path converted_ = work_ / "converted.adi";
  fs::path floorOutput_ = work_ / "floor.adi";
  fs::path outputSized_ = work_ / "output-sized.adi";
};

std::vector<std::string> TBench::ConvertArgv(const TWorkload& workload) const {
  std::vector<std::string> argv{converter_, "-o", converted_.string()};
  argv.insert(argv.end(), workload.Inputs.begin(), workload.Inputs.end());
  return argv;
}

std::vector<std::string> TBench::FloorArgv(const TWorkload& workload,
                                           std::uintmax_t outputBytes) const {
  std::vector<std::string> argv{floor_, floorOutput_.string(), std::to_string(outputBytes)};
  argv.insert(argv.end(), workload.Inputs.begin(), workload.Inputs.end());
  return argv;
}

TProcessRun TBench::Convert(const TWorkload& workload) {
  fs::remove(converted_);
  return Checked(RunProcess(ConvertArgv(workload), "/dev/null"), "kestrane-convert");
}

TProcessRun TBench::Floor(const TWorkload& workload, std::uintmax_t outputBytes) {
  fs::remove(floorOutput_);
  return Checked(RunProcess(FloorArgv(workload, outputBytes), "/dev/null"), "kestrane-floor");
}

TProcessRun TBench::Cat(const TWorkload& workload) {
  fs::remove(floorOutput_);
  std::vector<std::string> readArgv{"cat"};
  readArgv.insert(readArgv.end(), workload.Inputs.begin(), workload.Inputs.end());
  const TProcessRun read = Checked(RunProcess(readArgv, "/dev/null"), "cat of the inputs");
  const TProcessRun write = Checked(
      RunProcess({"cat", outputSized_.string()}, floorOutput_.string()), "cat to a new file");
  return {read.Seconds + write.Seconds, read.CpuSeconds + write.CpuSeconds, 0};
}

TFigures TBench::Measure(const TWorkload& workload) {
  // The first conversion warms the page cache and gives the output's size;
  // its output is the file that cat copies.
  Convert(workload);
  fs::copy_file(converted_, outputSized_, fs::copy_options::overwrite_existing);
  TFigures figures;
  figures.OutputBytes = fs::file_size(outputSized_);
  Floor(workload, figures.OutputBytes);
  Cat(workload);

  std::vector<double> conversions, floors, cats, conversionCpus, floorCpus, catCpus;
  std::vector<double> ratios, catRatios, cpuRatios;
  for (int round = 0; round < rounds_; ++round) {
    TProcessRun conversion, floor, cat;
    for (int turn = 0; turn < 3; ++turn) {
      switch ((round + turn) % 3) {
        case 0: conversion = Convert(workload); break;
        case 1: floor = Floor(workload, figures.OutputBytes); break;
        case 2: cat = Cat(workload); break;
      }
    }
    conversions.push_back(conversion.Seconds);
    floors.push_back(floor.Seconds);
    cats.push_back(cat.Seconds);
    conversionCpus.push_back(conversion.CpuSeconds);
    floorCpus.push_back(floor.CpuSeconds);
    catCpus.push_back(cat.CpuSeconds);
    ratios.push_back(conversion.Seconds / floor.Seconds);
    catRatios.push_back(conversion.Seconds / cat.Seconds);
    // CPU times come in clock ticks; a floor of none would divide by zero.
    if (floor.CpuSeconds > 0) cpuRatios.push_back(conversion.CpuSeconds / floor.CpuSeconds);
  }
  if (fs::file_size(converted_) != figures.OutputBytes)
    throw std::runtime_error("the conversion's output changed between rounds");
  figures.Conversion = Median(conversions);
  figures.Floor = Median(floors);
  figures.Cat = Median(cats);
  figures.ConversionCpu = Median(conversionCpus);
  figures.FloorCpu = Median(floorCpus);
  figures.CatCpu = Median(catCpus);
  figures.Ratio = Median(ratios);
  figures.CatRatio = Median(catRatios);
  figures.CpuRatio = cpuRatios.empty() ? 0 : Median(cpuRatios);

  figures.ConversionRssKiB = ConversionRssKiB(workload);
  fs::remove(floorOutput_);
  figures.FloorRssKiB = PeakRssKiB(FloorArgv(workload, figures.OutputBytes), "/dev/null");
  fs::remove(floorOutput_);
  fs::remove(outputSized_);
  return figures;
}

long TBench::ConversionRssKiB(const TWorkload& workload) {
  fs::remove(converted_);
  const long peak = PeakRssKiB(ConvertArgv(workload), "/dev/null");
  fs::remove(converted_);
  return peak;
}

std::string CpuModel() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);)
    if (line.starts_with("model name")) {
      const auto colon = line.find(':');
      return colon == std::string::npos ? line : line.substr(colon + 2);
    }
  return "unknown CPU";
}

double MiB(long kib) { return static_cast<double>(kib) / 1024.0; }
double MB(std::uintmax_t bytes) { return static_cast<double>(bytes) / 1e6; }

void PrintFigures(const TWorkload& workload, const TFigures& figures) {
  const int qsos = workload.Logs * workload.QsosPerLog;
  const double input = MB(workload.InputBytes);
  std::printf("%s\n", workload.Name.c_str());
  std::printf("  input %.2f MB in %d file(s), %d QSOs; output %.2f MB\n", input,
              workload.Logs, qsos, MB(figures.OutputBytes));
  std::printf("                       wall       CPU    input      QSOs  peak RSS\n");
  std::printf("  kestrane-convert %7.2f ms %6.2f ms %5.1f MB/s %7.0f/s %5.2f MiB\n",
              figures.Conversion * 1e3, figures.ConversionCpu * 1e3,
              input / figures.Conversion, qsos / figures.Conversion,
              MiB(figures.ConversionRssKiB));
  std::printf("  floor            %7.2f ms %6.2f ms %5.1f MB/s %9s %5.2f MiB\n",
              figures.Floor * 1e3, figures.FloorCpu * 1e3, input / figures.Floor, "",
              MiB(figures.FloorRssKiB));
  std::printf("  cat, cat         %7.2f ms %6.2f ms %5.1f MB/s\n", figures.Cat * 1e3,
              figures.CatCpu * 1e3, input / figures.Cat);
  std::printf("  ratio conversion/floor %.2fx, conversion/(cat, cat) %.2fx "
              "(target at most %.1fx: %s, %s); CPU conversion/floor %.2fx\n",
              figures.Ratio, figures.CatRatio, kRatioTarget,
              figures.Ratio <= kRatioTarget ? "met" : "MISSED",
              figures.CatRatio <= kRatioTarget ? "met" : "MISSED", figures.CpuRatio);
  std::printf("  peak RSS %.2f MiB (target at most %.0f MiB: %s)\n\n",
              MiB(figures.ConversionRssKiB), MiB(kRssTargetKiB),
              figures.ConversionRssKiB <= kRssTargetKiB ? "met" : "MISSED");
}

// Time from spawning the desktop program's start-up twin to its main
// window's first paint, on Qt's offscreen platform.
void MeasureStartup(const std::string& program, const fs::path& work, int rounds) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string timeFile = (work / "painted").string();
  std::vector<double> times;
  for (int round = 0; round <= rounds; ++round) {
    const auto spawned = std::chrono::steady_clock::now();
    Checked(RunProcess({program}, timeFile, "/dev/null"), "kestrane-startup");
    long long painted = 0;
    std::ifstream(timeFile) >> painted;
    const auto elapsed = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(painted)) - spawned;
    // The first round warms the file cache and the font cache.
    if (round > 0) times.push_back(std::chrono::duration<double>(elapsed).count());
  }
  fs::remove(timeFile);
  const auto [fastest, slowest] = std::minmax_element(times.begin(), times.end());
  const double median = Median(times);
  std::printf("Desktop start-up, process start to main window painted (offscreen)\n");
  std::printf("  median %.1f ms (fastest %.1f, slowest %.1f) over %d runs "
              "(target under %.0f ms: %s)\n",
              median * 1e3, *fastest * 1e3, *slowest * 1e3, rounds, kStartupTarget * 1e3,
              median < kStartupTarget ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string converter;
  fs::path work;
  std::string startup;
  int rounds = 11;
  for (int option; (option = getopt(argc, argv, "c:w:r:s:h")) != -1;) {
    switch (option) {
      case 's': startup = fs::absolute(optarg).string(); break;
      case 'c': converter = fs::absolute(optarg).string(); break;
      case 'w': work = fs::absolute(optarg); break;
      case 'r': rounds = std::max(1, std::atoi(optarg)); break;
      case 'h': std::cout << kUsage; return 0;
      default: std::cerr << kUsage; return 2;
    }
  }
  if (converter.empty() || work.empty() || optind != argc) {
    std::cerr << kUsage;
    return 2;
  }

  try {
    fs::create_directories(work);
    utsname system{};
    uname(&system);
    std::printf("Machine: %s, nproc %ld, %s %s\n", CpuModel().c_str(),
                sysconf(_SC_NPROCESSORS_ONLN), system.sysname, system.release);
    std::printf("Medians of %d rounds in turns. floor: one process reading the inputs and\n"
                "writing a new file of the output's size, 64 KiB at a time; cat, cat: cat\n"
                "of the inputs to /dev/null plus cat of a file of the output's size to a\n"
                "new file.\n\n",
                rounds);

    const std::string floor =
        (fs::canonical("/proc/self/exe").parent_path() / "kestrane-floor").string();
    TBench bench(converter, floor, work, rounds);
    const TWorkload single = MakeWorkload(work / "a", "(a) 1 log of 9999 QSOs", 1, 9999, 1);
    PrintFigures(single, bench.Measure(single));
    const TWorkload many = MakeWorkload(work / "b", "(b) 200 logs of 1500 QSOs", 200, 1500, 1000);
    const TFigures manyFigures = bench.Measure(many);
    PrintFigures(many, manyFigures);

    // The same kind of log alone: memory must not grow with the number of files.
    TWorkload first = many;
    first.Inputs.resize(1);
    const long firstRss = bench.ConversionRssKiB(first);
    std::printf("Peak RSS, 1 log of 1500 QSOs: %.2f MiB; 200 such logs: %.2f MiB "
                "(growth %+ld KiB)\n",
                MiB(firstRss), MiB(manyFigures.ConversionRssKiB),
                manyFigures.ConversionRssKiB - firstRss);
    fs::remove_all(work / "a");
    fs::remove_all(work / "b");
    std::printf("\n");
    if (startup.empty())
      std::printf("Desktop start-up: not measured (the desktop program is not built)\n");
    else
      MeasureStartup(startup, work, rounds);
  } catch (const std::exception& error) {
    std::cerr << "kestrane-bench: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
