// kestrane-bench: times kestrane-convert on generated EDI logs against the
// floor of the same I/O done by cat, and reports its peak memory.
//
// Each round runs the floor (cat of the inputs to /dev/null, then cat of a
// file of the output's size to a new file) and the conversion, in turns
// that swap order every round so that drift of the machine hits both alike.
// Figures are medians over the rounds; the ratio is the median of the
// per-round ratios.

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
    "Usage: kestrane-bench -c KESTRANE_CONVERT -w WORKDIR [-r ROUNDS] [-s KESTRANE_STARTUP]\n";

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
  double Conversion = 0;  // median seconds
  double Floor = 0;       // median seconds
  double Ratio = 0;       // median of the per-round ratios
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
  TBench(std::string converter, fs::path work, int rounds)
      : converter_(std::move(converter)), work_(std::move(work)), rounds_(rounds) {}

  TFigures Measure(const TWorkload& workload);

 private:
  std::vector<std::string> ConvertArgv(const TWorkload& workload) const;
  std::vector<std::string> ReadArgv(const TWorkload& workload) const;
  std::vector<std::string> WriteArgv() const;
  double Convert(const TWorkload& workload);
  // Both halves of the floor.
  double Floor(const TWorkload& workload);

  std::string converter_;
  fs::path work_;
  int rounds_;
  fs::path converted_ = work_ / "converted.adi";
  fs::path floorOutput_ = work_ / "floor.adi";
  fs::path outputSized_ = work_ / "output-sized.adi";
};

std::vector<std::string> TBench::ConvertArgv(const TWorkload& workload) const {
  std::vector<std::string> argv{converter_, "-o", converted_.string()};
  argv.insert(argv.end(), workload.Inputs.begin(), workload.Inputs.end());
  return argv;
}

std::vector<std::string> TBench::ReadArgv(const TWorkload& workload) const {
  std::vector<std::string> argv{"cat"};
  argv.insert(argv.end(), workload.Inputs.begin(), workload.Inputs.end());
  return argv;
}

std::vector<std::string> TBench::WriteArgv() const {
  return {"cat", outputSized_.string()};
}

double TBench::Convert(const TWorkload& workload) {
  // Into a new file every time, like the floor's copy.
  fs::remove(converted_);
  return Checked(RunProcess(ConvertArgv(workload), "/dev/null"), "kestrane-convert").Seconds;
}

double TBench::Floor(const TWorkload& workload) {
  fs::remove(floorOutput_);
  const TProcessRun read = Checked(RunProcess(ReadArgv(workload), "/dev/null"), "cat of the inputs");
  const TProcessRun write =
      Checked(RunProcess(WriteArgv(), floorOutput_.string()), "cat to a new file");
  return read.Seconds + write.Seconds;
}

TFigures TBench::Measure(const TWorkload& workload) {
  // The first conversion warms the page cache and gives the output's size;
  // its output is the file the floor copies.
  Convert(workload);
  fs::copy_file(converted_, outputSized_, fs::copy_options::overwrite_existing);
  Floor(workload);

  TFigures figures;
  figures.OutputBytes = fs::file_size(outputSized_);
  std::vector<double> conversions, floors, ratios;
  for (int round = 0; round < rounds_; ++round) {
    double conversion = 0, floor = 0;
    if (round % 2 == 0) {
      floor = Floor(workload);
      conversion = Convert(workload);
    } else {
      conversion = Convert(workload);
      floor = Floor(workload);
    }
    conversions.push_back(conversion);
    floors.push_back(floor);
    ratios.push_back(conversion / floor);
  }
  if (fs::file_size(converted_) != figures.OutputBytes)
    throw std::runtime_error("the conversion's output changed between rounds");
  figures.Conversion = Median(conversions);
  figures.Floor = Median(floors);
  figures.Ratio = Median(ratios);

  fs::remove(converted_);
  figures.ConversionRssKiB = PeakRssKiB(ConvertArgv(workload), "/dev/null");
  fs::remove(floorOutput_);
  figures.FloorRssKiB = std::max(PeakRssKiB(ReadArgv(workload), "/dev/null"),
                                 PeakRssKiB(WriteArgv(), floorOutput_.string()));
  fs::remove(converted_);
  fs::remove(floorOutput_);
  fs::remove(outputSized_);
  return figures;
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
  std::printf("%s\n", workload.Name.c_str());
  std::printf("  input %.2f MB in %d file(s), %d QSOs; output %.2f MB\n",
              MB(workload.InputBytes), workload.Logs, qsos, MB(figures.OutputBytes));
  std::printf("  kestrane-convert  %8.2f ms  %7.1f MB/s  %10.0f QSOs/s  peak RSS %.2f MiB\n",
              figures.Conversion * 1e3, MB(workload.InputBytes) / figures.Conversion,
              qsos / figures.Conversion, MiB(figures.ConversionRssKiB));
  std::printf("  floor (cat)       %8.2f ms  %7.1f MB/s  %26s peak RSS %.2f MiB\n",
              figures.Floor * 1e3, MB(workload.InputBytes) / figures.Floor, "",
              MiB(figures.FloorRssKiB));
  std::printf("  ratio conversion/floor %.2fx (target at most %.1fx: %s)\n",
              figures.Ratio, kRatioTarget, figures.Ratio <= kRatioTarget ? "met" : "MISSED");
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
    std::printf("Medians of %d alternating rounds; the floor is cat of the inputs to\n"
                "/dev/null plus cat of a file of the output's size to a new file.\n\n",
                rounds);

    TBench bench(converter, work, rounds);
    const TWorkload single = MakeWorkload(work / "a", "(a) 1 log of 9999 QSOs", 1, 9999, 1);
    PrintFigures(single, bench.Measure(single));
    const TWorkload many = MakeWorkload(work / "b", "(b) 200 logs of 1500 QSOs", 200, 1500, 1000);
    const TFigures manyFigures = bench.Measure(many);
    PrintFigures(many, manyFigures);

    // The same kind of log alone: memory must not grow with the number of files.
    TWorkload first = many;
    first.Name = "(b1) the first log of (b) alone";
    first.Logs = 1;
    first.Inputs.resize(1);
    first.InputBytes = fs::file_size(first.Inputs[0]);
    const TFigures firstFigures = bench.Measure(first);
    std::printf("Peak RSS, 1 log of 1500 QSOs: %.2f MiB; 200 such logs: %.2f MiB "
                "(growth %+ld KiB)\n",
                MiB(firstFigures.ConversionRssKiB), MiB(manyFigures.ConversionRssKiB),
                manyFigures.ConversionRssKiB - firstFigures.ConversionRssKiB);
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
