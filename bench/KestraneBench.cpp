// SPDX-License-Identifier: MIT
// kestrane-bench: times kestrane-convert on generated EDI logs, and with
// --to-edi on generated ADIF logbooks and contest logs, against the floor of
// the same I/O, in each of its modes, and reports its peak memory and the
// instructions it runs per QSO; then its peak memory on lines of 100 MB
// without a line end, in every mode.
//
// The floor is kestrane-floor: one process that reads the same input bytes
// and writes a new file of the output's size with plain buffered I/O, puts
// it on the disk and moves it over the output, as the converter does. Each
// mode has its own floor, as each writes an output of its own size. For
// reference, cat does the same as two processes (the inputs to /dev/null, a
// file of the output's size to a new file); for a file it uses
// copy_file_range, which is no plain I/O and not always faster.
//
// Each round runs the floor, cat and the converter in every mode, in an order
// that turns every round so that drift of the machine hits each alike.
// Figures are medians over the rounds; a ratio is the median of the
// per-round ratios. Instructions are counted by callgrind in one more run:
// they do not depend on the load of the machine, which the times do.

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
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AdifGenerator.h"
#include "EdiGenerator.h"
#include "NpmAdifReader.h"
#include "ProcessRun.h"

namespace fs = std::filesystem;
using kestrane::bench::PeakRssKiB;
using kestrane::bench::RunProcess;
using kestrane::bench::TProcessRun;

namespace {

constexpr const char* kUsage =
    "Usage: kestrane-bench -c KESTRANE_CONVERT -w WORKDIR [-r ROUNDS] [-s KESTRANE_STARTUP]\n"
    "kestrane-floor is taken from the folder of kestrane-bench.\n";

constexpr double kWallTarget = 1.5;
constexpr double kCpuTarget = 2.0;
constexpr long kRssTargetKiB = 8 * 1024;
constexpr double kStartupTarget = 0.150;
// A line of any length is read in memory that does not grow with it.
constexpr long kLongLineRssTargetKiB = 64 * 1024;
constexpr std::uintmax_t kLongLineBytes = std::uintmax_t{100} << 20;
// How many times faster than the npm ADIF reader of the tests a conversion
// from ADIF into EDI is to be.
constexpr double kNpmTarget = 50;

// A way of running the converter: the options it is given besides its files,
// and the name of its output.
struct TMode {
  std::string Name;
  std::vector<std::string> Options;
  std::string Output = "converted.adi";
};

// Modes that the converter does not know are left out, so one list serves
// every build: EDI logs into ADIF, and ADIF logbooks into EDI.
const std::vector<TMode> kModes = {
    {"default", {}},
    {"--lenient --adif3", {"--lenient", "--adif3"}},
};
const std::vector<TMode> kToEdiModes = {
    {"--to-edi", {"--to-edi"}, "converted.edi"},
};

struct TWorkload {
  std::string Name;
  int Logs = 0;
  int QsosPerLog = 0;
  std::vector<std::string> Inputs;
  std::uintmax_t InputBytes = 0;
  // The inputs of each run of the converter, and the options that each run
  // is given besides its mode's.
  std::vector<std::vector<std::string>> Runs;
  std::vector<std::string> Options;
  int Qsos() const { return Logs * QsosPerLog; }
  int QsosPerRun() const { return Qsos() / static_cast<int>(Runs.size()); }
};

// Medians of the rounds: wall and CPU (user and system) seconds.
struct TTimes {
  double Wall = 0;
  double Cpu = 0;
};

struct TModeFigures {
  TTimes Times;
  // The floor that writes as much as this mode does.
  TTimes Floor;
  // Medians of the per-round ratios to the floor.
  double WallRatio = 0;
  double CpuRatio = 0;
  long RssKiB = 0;
  std::optional<double> InstructionsPerQso;
  std::uintmax_t OutputBytes = 0;  // of all runs
  std::vector<std::uintmax_t> RunOutputBytes;
};

struct TFigures {
  TTimes Cat;
  long FloorRssKiB = 0;
  std::optional<double> FloorInstructionsPerQso;
  std::vector<TModeFigures> Modes;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The kinds of generated inputs.
enum class TInputs { kEdiLogs, kAdifContestLogs, kAdifLogbook };

// logs files of qsosPerLog QSOs each in folder, from seed on: converted in
// one run, or with oneRunEach a run each.
TWorkload MakeWorkload(const fs::path& folder, std::string name, int logs, int qsosPerLog,
                       std::uint64_t seed, TInputs kind = TInputs::kEdiLogs,
                       bool oneRunEach = false) {
  fs::create_directories(folder);
  TWorkload workload{std::move(name), logs, qsosPerLog, {}, 0, {}, {}};
  for (int log = 0; log < logs; ++log) {
    const std::uint64_t logSeed = seed + static_cast<std::uint64_t>(log);
    const std::string file = "log" + std::to_string(log + 1);
    std::string path = (folder / (file + ".adi")).string();
    if (kind == TInputs::kAdifContestLogs)
      kestrane::bench::WriteAdifContestLog(path, logSeed, qsosPerLog);
    else if (kind == TInputs::kAdifLogbook)
      kestrane::bench::WriteAdifLogbook(path, logSeed, qsosPerLog);
    else
      kestrane::bench::WriteEdiLog(path = (folder / (file + ".edi")).string(), logSeed, qsosPerLog);
    workload.Inputs.push_back(path);
    workload.InputBytes += fs::file_size(path);
    if (oneRunEach) workload.Runs.push_back({path});
  }
  if (!oneRunEach) workload.Runs.push_back(workload.Inputs);
  return workload;
}

// The logbook's contest, cut out of it as a contest entry.
std::vector<std::string> LogbookContestOptions() {
  const kestrane::bench::TAdifContestPeriod& contest = kestrane::bench::kLogbookContest;
  return {"--band",  std::string(contest.Band),  "--from",
          std::string(contest.From), "--until", std::string(contest.Until)};
}

TProcessRun Checked(const TProcessRun& run, const std::string& what) {
  if (run.ExitStatus != 0)
    throw std::runtime_error(what + " failed with status " + std::to_string(run.ExitStatus));
  return run;
}

bool HaveCallgrind() {
  return RunProcess({"valgrind", "--version"}, "/dev/null", "/dev/null").ExitStatus == 0;
}

// User-space instructions of one run of argv, process start included, as
// callgrind counts them.
double CountInstructions(const std::vector<std::string>& argv, const fs::path& work) {
  const std::string log = (work / "callgrind.txt").string();
  std::vector<std::string> traced{"valgrind", "--tool=callgrind",
                                  "--callgrind-out-file=/dev/null"};
  traced.insert(traced.end(), argv.begin(), argv.end());
  Checked(RunProcess(traced, "/dev/null", log), "callgrind of " + argv[0]);
  std::ifstream file(log);
  const std::regex collected(R"(Collected : (\d+))");
  std::smatch match;
  for (std::string line; std::getline(file, line);)
    if (std::regex_search(line, match, collected)) {
      fs::remove(log);
      return std::stod(match[1]);
    }
  throw std::runtime_error("no instruction count from callgrind of " + argv[0]);
}

class TBench {
 public:
  TBench(std::string converter, std::string floor, fs::path work, int rounds,
         bool countInstructions)
      : converter_(std::move(converter)), floor_(std::move(floor)),
        work_(std::move(work)), rounds_(rounds), countInstructions_(countInstructions) {}

  // The modes the converter accepts, tried on tiny.
  std::vector<TMode> AvailableModes(const std::vector<TMode>& modes, const TWorkload& tiny);
  TFigures Measure(const TWorkload& workload, const std::vector<TMode>& modes);
  // Of the workload's first run.
  long ConversionRssKiB(const TWorkload& workload, const TMode& mode);
  // The wall seconds of the workload's conversion, the median of rounds.
  double ConversionSeconds(const TWorkload& workload, const TMode& mode, int rounds);

 private:
  std::vector<std::string> ConvertArgv(const TWorkload& workload, std::size_t run,
                                       const TMode& mode) const;
  std::vector<std::string> FloorArgv(const TWorkload& workload, std::size_t run,
                                     std::uintmax_t outputBytes) const;
  // Every run of the workload, one after the other: their times added up,
  // and the size of each run's output into outputBytes where it is given.
  TProcessRun Convert(const TWorkload& workload, const TMode& mode,
                      std::vector<std::uintmax_t>* outputBytes = nullptr);
  TProcessRun Floor(const TWorkload& workload, const std::vector<std::uintmax_t>& outputBytes);
  // Both halves of the floor done by cat.
  TProcessRun Cat(const TWorkload& workload);

  std::string converter_;
  std::string floor_;
  fs::path work_;
  int rounds_;
  bool countInstructions_;
  // Every run writes a new file, as removing the last one's output first.
  fs::path floorOutput_ = work_ / "floor.adi";
  fs::path outputSized_ = work_ / "output-sized.adi";
};

std::vector<TMode> TBench::AvailableModes(const std::vector<TMode>& modes,
                                          const TWorkload& tiny) {
  std::vector<TMode> available;
  for (const TMode& mode : modes) {
    fs::remove(work_ / mode.Output);
    const int status = RunProcess(ConvertArgv(tiny, 0, mode), "/dev/null", "/dev/null").ExitStatus;
    if (status == 0)
      available.push_back(mode);
    else
      std::printf("Mode %s: not measured (kestrane-convert exits with %d: no such option "
                  "in this build)\n",
                  mode.Name.c_str(), status);
    fs::remove(work_ / mode.Output);
  }
  return available;
}

std::vector<std::string> TBench::ConvertArgv(const TWorkload& workload, std::size_t run,
                                             const TMode& mode) const {
  std::vector<std::string> argv{converter_};
  argv.insert(argv.end(), mode.Options.begin(), mode.Options.end());
  argv.insert(argv.end(), workload.Options.begin(), workload.Options.end());
  argv.insert(argv.end(), {"-o", (work_ / mode.Output).string()});
  argv.insert(argv.end(), workload.Runs[run].begin(), workload.Runs[run].end());
  return argv;
}

std::vector<std::string> TBench::FloorArgv(const TWorkload& workload, std::size_t run,
                                           std::uintmax_t outputBytes) const {
  std::vector<std::string> argv{floor_, floorOutput_.string(), std::to_string(outputBytes)};
  argv.insert(argv.end(), workload.Runs[run].begin(), workload.Runs[run].end());
  return argv;
}

TProcessRun TBench::Convert(const TWorkload& workload, const TMode& mode,
                            std::vector<std::uintmax_t>* outputBytes) {
  TProcessRun all;
  for (std::size_t run = 0; run < workload.Runs.size(); ++run) {
    fs::remove(work_ / mode.Output);
    const TProcessRun one =
        Checked(RunProcess(ConvertArgv(workload, run, mode), "/dev/null", "/dev/null"),
                "kestrane-convert " + mode.Name);
    all.Seconds += one.Seconds;
    all.CpuSeconds += one.CpuSeconds;
    if (outputBytes) outputBytes->push_back(fs::file_size(work_ / mode.Output));
  }
  return all;
}

TProcessRun TBench::Floor(const TWorkload& workload,
                          const std::vector<std::uintmax_t>& outputBytes) {
  TProcessRun all;
  for (std::size_t run = 0; run < workload.Runs.size(); ++run) {
    fs::remove(floorOutput_);
    const TProcessRun one = Checked(
        RunProcess(FloorArgv(workload, run, outputBytes[run]), "/dev/null"), "kestrane-floor");
    all.Seconds += one.Seconds;
    all.CpuSeconds += one.CpuSeconds;
  }
  return all;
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

TFigures TBench::Measure(const TWorkload& workload, const std::vector<TMode>& modes) {
  // The first conversion warms the page cache and gives the output's size
  // for the mode's floor; cat copies an output of the default mode's size.
  TFigures figures;
  figures.Modes.resize(modes.size());
  for (std::size_t m = 0; m < modes.size(); ++m) {
    TModeFigures& mode = figures.Modes[m];
    Convert(workload, modes[m], &mode.RunOutputBytes);
    for (const std::uintmax_t bytes : mode.RunOutputBytes) mode.OutputBytes += bytes;
    if (m == 0)
      fs::copy_file(work_ / modes[m].Output, outputSized_, fs::copy_options::overwrite_existing);
    Floor(workload, mode.RunOutputBytes);
  }
  Cat(workload);

  // Every mode and its floor, then cat.
  const std::size_t runs = 2 * modes.size() + 1;
  std::vector<double> catWalls, catCpus;
  std::vector<std::vector<double>> walls(modes.size()), cpus(modes.size()),
      floorWalls(modes.size()), floorCpus(modes.size()), wallRatios(modes.size()),
      cpuRatios(modes.size());
  for (int round = 0; round < rounds_; ++round) {
    TProcessRun cat;
    std::vector<TProcessRun> conversions(modes.size()), floors(modes.size());
    for (std::size_t turn = 0; turn < runs; ++turn) {
      const std::size_t run = (static_cast<std::size_t>(round) + turn) % runs;
      const std::size_t m = run / 2;
      if (run == runs - 1)
        cat = Cat(workload);
      else if (run % 2 == 0)
        floors[m] = Floor(workload, figures.Modes[m].RunOutputBytes);
      else
        conversions[m] = Convert(workload, modes[m]);
    }
    catWalls.push_back(cat.Seconds);
    catCpus.push_back(cat.CpuSeconds);
    for (std::size_t m = 0; m < modes.size(); ++m) {
      walls[m].push_back(conversions[m].Seconds);
      cpus[m].push_back(conversions[m].CpuSeconds);
      floorWalls[m].push_back(floors[m].Seconds);
      floorCpus[m].push_back(floors[m].CpuSeconds);
      wallRatios[m].push_back(conversions[m].Seconds / floors[m].Seconds);
      // CPU times come in clock ticks; a floor of none would divide by zero.
      if (floors[m].CpuSeconds > 0)
        cpuRatios[m].push_back(conversions[m].CpuSeconds / floors[m].CpuSeconds);
    }
  }
  figures.Cat = {Median(catWalls), Median(catCpus)};
  // Memory and instructions of the first run, which is every run alike.
  const std::uintmax_t floorBytes = figures.Modes.front().RunOutputBytes.front();
  fs::remove(floorOutput_);
  figures.FloorRssKiB = PeakRssKiB(FloorArgv(workload, 0, floorBytes), "/dev/null");
  const double qsos = workload.QsosPerRun();
  if (countInstructions_) {
    fs::remove(floorOutput_);
    figures.FloorInstructionsPerQso =
        CountInstructions(FloorArgv(workload, 0, floorBytes), work_) / qsos;
  }
  fs::remove(floorOutput_);
  fs::remove(outputSized_);

  for (std::size_t m = 0; m < modes.size(); ++m) {
    TModeFigures& mode = figures.Modes[m];
    mode.Times = {Median(walls[m]), Median(cpus[m])};
    mode.Floor = {Median(floorWalls[m]), Median(floorCpus[m])};
    mode.WallRatio = Median(wallRatios[m]);
    mode.CpuRatio = Median(cpuRatios[m]);
    mode.RssKiB = ConversionRssKiB(workload, modes[m]);
    const fs::path output = work_ / modes[m].Output;
    if (countInstructions_) {
      fs::remove(output);
      mode.InstructionsPerQso = CountInstructions(ConvertArgv(workload, 0, modes[m]), work_) / qsos;
    }
    if (fs::file_size(output) != mode.RunOutputBytes.front())
      throw std::runtime_error("the output of " + modes[m].Name + " changed between runs");
    fs::remove(output);
  }
  return figures;
}

long TBench::ConversionRssKiB(const TWorkload& workload, const TMode& mode) {
  fs::remove(work_ / mode.Output);
  return PeakRssKiB(ConvertArgv(workload, 0, mode), "/dev/null", "/dev/null");
}

double TBench::ConversionSeconds(const TWorkload& workload, const TMode& mode, int rounds) {
  std::vector<double> seconds;
  for (int round = 0; round < rounds; ++round) seconds.push_back(Convert(workload, mode).Seconds);
  fs::remove(work_ / mode.Output);
  return Median(seconds);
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

std::string MiBText(long kib) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", MiB(kib));
  return text;
}

std::string Instructions(const std::optional<double>& perQso) {
  if (!perQso) return "n/a";
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", *perQso);
  return text;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

void PrintFigures(const TWorkload& workload, const std::vector<TMode>& modes,
                  const TFigures& figures) {
  const double qsos = workload.Qsos();
  const double input = MB(workload.InputBytes);
  std::printf("%s: input %.2f MB in %d file(s), %d QSOs\n", workload.Name.c_str(), input,
              workload.Logs, workload.Qsos());
  std::printf("  %-24s %8s %8s %6s %6s %7s %9s %8s %9s %7s\n", "", "wall", "CPU",
              "wall/", "CPU/", "input", "QSOs", "peak RSS", "instr/QSO", "output");
  std::printf("  %-24s %8s %8s %6s %6s %7s %9s %8s %9s %7s\n", "", "ms", "ms", "floor",
              "floor", "MB/s", "per s", "MiB", "", "MB");
  for (std::size_t m = 0; m < modes.size(); ++m) {
    const TModeFigures& mode = figures.Modes[m];
    std::printf("  %-24s %8.2f %8.2f %5.2fx %5.2fx %7.1f %9.0f %8.2f %9s %7.2f\n",
                modes[m].Name.c_str(), mode.Times.Wall * 1e3, mode.Times.Cpu * 1e3,
                mode.WallRatio, mode.CpuRatio, input / mode.Times.Wall, qsos / mode.Times.Wall,
                MiB(mode.RssKiB), Instructions(mode.InstructionsPerQso).c_str(),
                MB(mode.OutputBytes));
  }
  for (std::size_t m = 0; m < modes.size(); ++m) {
    const TTimes& floor = figures.Modes[m].Floor;
    const std::string name = "floor, " + modes[m].Name;
    std::printf("  %-24s %8.2f %8.2f %6s %6s %7.1f %9s %8s %9s %7.2f\n", name.c_str(),
                floor.Wall * 1e3, floor.Cpu * 1e3, "", "", input / floor.Wall, "",
                m == 0 ? MiBText(figures.FloorRssKiB).c_str() : "",
                m == 0 ? Instructions(figures.FloorInstructionsPerQso).c_str() : "",
                MB(figures.Modes[m].OutputBytes));
  }
  const TTimes& floor = figures.Modes.front().Floor;
  if (workload.Runs.size() == 1)
    std::printf("  %-24s %8.2f %8.2f %5.2fx %5.2fx %7.1f\n", "cat, cat", figures.Cat.Wall * 1e3,
                figures.Cat.Cpu * 1e3, figures.Cat.Wall / floor.Wall,
                floor.Cpu > 0 ? figures.Cat.Cpu / floor.Cpu : 0.0, input / figures.Cat.Wall);
  for (std::size_t m = 0; m < modes.size(); ++m) {
    const TModeFigures& mode = figures.Modes[m];
    std::printf("  %s: wall %.2fx (at most %.1fx: %s), CPU %.2fx (at most %.1fx: %s), "
                "peak RSS %.2f MiB (at most %.0f: %s)\n",
                modes[m].Name.c_str(), mode.WallRatio, kWallTarget,
                Verdict(mode.WallRatio <= kWallTarget), mode.CpuRatio, kCpuTarget,
                Verdict(mode.CpuRatio <= kCpuTarget), MiB(mode.RssKiB), MiB(kRssTargetKiB),
                Verdict(mode.RssKiB <= kRssTargetKiB));
  }
  std::printf("\n");
}

// Writes a log of two QSOs whose second QSO line has a serial number of
// kLongLineBytes leading zeros and a 7, and no line end: the converter must
// read the line through, and convert the number whole.
void WriteLongSerialLog(const fs::path& path) {
  std::string text = kestrane::bench::TEdiGenerator(7).Log(2);
  const std::size_t count = text.find("[QSORecords;2]\r\n");
  const std::size_t second = text.find("\r\n", count + 16) + 2;
  text.resize(second);
  text += "250101;1200;DL1ABC;1;59;";
  std::ofstream file(path, std::ios::binary);
  file << text;
  const std::string zeros(std::size_t{1} << 20, '0');
  for (std::uintmax_t size = 0; size < kLongLineBytes; size += zeros.size()) file << zeros;
  file << "7";
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

// The first kLongLineBytes of /dev/zero: one line of NUL bytes, no line end.
void WriteZeros(const fs::path& path) {
  std::ifstream zero("/dev/zero", std::ios::binary);
  std::ofstream file(path, std::ios::binary);
  std::string piece(std::size_t{1} << 20, '\1');
  for (std::uintmax_t size = 0; size < kLongLineBytes; size += piece.size()) {
    zero.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    file << piece;
  }
  if (!zero || !file.flush()) throw std::runtime_error("cannot write " + path.string());
}

// Peak memory and wall time of one run over a line of 100 MB without a line
// end, in every mode: the converter converts the log, or stops at the NUL
// bytes with its message; either way its memory stays that of a small log.
void MeasureLongLines(const std::string& converter, const fs::path& work) {
  const std::vector<std::vector<std::string>> modes = {
      {}, {"--lenient"}, {"--adif3"}, {"--lenient", "--adif3"}, {"--check"},
      {"--check", "--lenient"}};
  const fs::path serial = work / "long-serial.edi";
  const fs::path zeros = work / "zeros.edi";
  const fs::path output = work / "converted.adi";
  WriteLongSerialLog(serial);
  WriteZeros(zeros);
  std::printf("Lines of %.0f MiB without a line end, one run in each mode (at most %.0f MiB "
              "of peak RSS)\n",
              static_cast<double>(kLongLineBytes) / (1 << 20), MiB(kLongLineRssTargetKiB));
  std::printf("  %-50s %-22s %9s %8s %5s\n", "", "", "wall ms", "peak MiB", "exit");
  for (const auto& [name, input] :
       {std::pair{"(e) a serial number of 100 MiB of leading zeros", serial},
        std::pair{"(f) /dev/zero cut at 100 MiB", zeros}}) {
    for (const std::vector<std::string>& mode : modes) {
      std::vector<std::string> argv{converter};
      argv.insert(argv.end(), mode.begin(), mode.end());
      if (mode.empty() || mode.front() != "--check") argv.insert(argv.end(), {"-o", output.string()});
      argv.push_back(input.string());
      std::string modeName = mode.empty() ? "default" : mode.front();
      if (mode.size() > 1) modeName += " " + mode.back();
      fs::remove(output);
      const TProcessRun run = RunProcess(argv, "/dev/null", "/dev/null");
      fs::remove(output);
      int status = 0;
      const long rss = PeakRssKiB(argv, "/dev/null", "/dev/null", &status);
      // 2 is a usage error: a mode this build does not have.
      if (status == 2 || run.ExitStatus == 2) {
        std::printf("  %-50s %-22s not measured (no such mode in this build)\n", name,
                    modeName.c_str());
        continue;
      }
      std::printf("  %-50s %-22s %9.1f %8.2f %5d  %s\n", name, modeName.c_str(),
                  run.Seconds * 1e3, MiB(rss), status, Verdict(rss <= kLongLineRssTargetKiB));
    }
  }
  fs::remove(serial);
  fs::remove(zeros);
  fs::remove(output);
  std::printf("\n");
}

// ADIF into EDI: (c) the logbook of a station's years, of which one
// contest's QSOs on one band are made into its entry, and (d) contest logs,
// each converted by a run of its own, as a station converts one log after
// another; then the npm ADIF reader of the tests on the logbook, against
// the whole conversion.
void MeasureToEdi(TBench& bench, const fs::path& work, const std::vector<TMode>& modes,
                  int rounds) {
  using kestrane::bench::kLogbookContest;
  TWorkload logbook = MakeWorkload(work / "c", "(c) 1 logbook of 100000 QSOs, one contest cut out",
                                   1, 100'000, 1, TInputs::kAdifLogbook);
  logbook.Options = LogbookContestOptions();
  std::printf("(c): --band %s --from %s --until %s\n", kLogbookContest.Band.data(),
              kLogbookContest.From.data(), kLogbookContest.Until.data());
  PrintFigures(logbook, modes, bench.Measure(logbook, modes));
  const TWorkload contests =
      MakeWorkload(work / "d", "(d) 200 contest logs of 1500 QSOs, a run each", 200, 1500, 1000,
                   TInputs::kAdifContestLogs, true);
  PrintFigures(contests, modes, bench.Measure(contests, modes));

  // Memory must not grow with the logbook.
  TWorkload small =
      MakeWorkload(work / "e", "small logbook", 1, 1000, 1, TInputs::kAdifLogbook);
  small.Options = LogbookContestOptions();
  for (const TMode& mode : modes) {
    const long smallRss = bench.ConversionRssKiB(small, mode);
    const long largeRss = bench.ConversionRssKiB(logbook, mode);
    std::printf("Peak RSS of %s, a logbook of 1000 QSOs: %.2f MiB; of 100000: %.2f MiB "
                "(growth %+ld KiB)\n",
                mode.Name.c_str(), MiB(smallRss), MiB(largeRss), largeRss - smallRss);
  }

  const std::optional<kestrane::bench::TNpmReading> npm =
      kestrane::bench::TimeNpmAdifReader(logbook.Inputs.front(), 3);
  if (!npm || npm->Records != logbook.Qsos()) {
    std::printf("The npm ADIF reader: not measured (node or tests/adif-reader/node_modules "
                "is missing)\n");
  } else {
    const double ours = bench.ConversionSeconds(logbook, modes.front(), rounds) * 1e3;
    std::printf("The npm ADIF reader of the tests parses the logbook in %.0f ms (the text read "
                "beforehand);\n%s converts it, process start included, in %.1f ms: %.0fx "
                "faster (at least %.0fx: %s)\n",
                npm->Milliseconds, modes.front().Name.c_str(), ours, npm->Milliseconds / ours,
                kNpmTarget, Verdict(npm->Milliseconds / ours >= kNpmTarget));
  }
  for (const char* folder : {"c", "d", "e"}) fs::remove_all(work / folder);
  std::printf("\n");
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
  int rounds = 15;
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
    std::printf("Medians of %d rounds in turns. floor, MODE: one process reading the\n"
                "inputs and writing a new file of MODE's output size, 64 KiB at a time,\n"
                "synced to the disk and moved over the output, as the converter does;\n"
                "a mode's ratios are to its own floor. cat, cat: cat of the inputs to\n"
                "/dev/null plus cat of a file of the default output's size to a new file.\n"
                "instr/QSO: the user-space instructions of one whole run, process start\n"
                "included, counted by callgrind, per QSO. Times follow the load of the\n"
                "machine; instructions do not.\n",
                rounds);

    const std::string floor =
        (fs::canonical("/proc/self/exe").parent_path() / "kestrane-floor").string();
    const bool countInstructions = HaveCallgrind();
    if (!countInstructions)
      std::printf("Instructions per QSO: not counted (valgrind is not installed)\n");
    TBench bench(converter, floor, work, rounds, countInstructions);
    const TWorkload tiny = MakeWorkload(work / "tiny", "tiny", 1, 1, 1);
    const std::vector<TMode> modes = bench.AvailableModes(kModes, tiny);
    if (modes.empty()) throw std::runtime_error("kestrane-convert runs in no mode");
    const TWorkload tinyAdif =
        MakeWorkload(work / "tiny", "tiny", 1, 1, 1, TInputs::kAdifContestLogs);
    const std::vector<TMode> toEdiModes = bench.AvailableModes(kToEdiModes, tinyAdif);
    fs::remove_all(work / "tiny");
    std::printf("\n");

    const TWorkload single = MakeWorkload(work / "a", "(a) 1 log of 9999 QSOs", 1, 9999, 1);
    PrintFigures(single, modes, bench.Measure(single, modes));
    const TWorkload many = MakeWorkload(work / "b", "(b) 200 logs of 1500 QSOs", 200, 1500, 1000);
    PrintFigures(many, modes, bench.Measure(many, modes));

    // The same kind of log alone: memory must not grow with the number of files.
    TWorkload first = many;
    first.Inputs.resize(1);
    first.Runs = {first.Inputs};
    for (const TMode& mode : modes) {
      const long firstRss = bench.ConversionRssKiB(first, mode);
      const long manyRss = bench.ConversionRssKiB(many, mode);
      std::printf("Peak RSS of %s, 1 log of 1500 QSOs: %.2f MiB; 200 such logs: %.2f MiB "
                  "(growth %+ld KiB)\n",
                  mode.Name.c_str(), MiB(firstRss), MiB(manyRss), manyRss - firstRss);
    }
    fs::remove_all(work / "a");
    fs::remove_all(work / "b");
    std::printf("\n");
    if (!toEdiModes.empty()) MeasureToEdi(bench, work, toEdiModes, rounds);
    MeasureLongLines(converter, work);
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
