// SPDX-License-Identifier: MIT
// In-process figures of the conversion core: whole runs, the EDI reader and
// the ADIF writer alone, the ADIF reader and whole conversions from ADIF to
// EDI, with the heap allocations they make; then the npm ADIF reader that
// the tests use, timed on the same logbook.
//
// allocs/QSO is the number of allocations a run makes beyond a run over the
// same number of logs without QSOs, per QSO: 0 when nothing is allocated per
// QSO or per field.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Adif3Writer.h"
#include "AdifGenerator.h"
#include "AdifReader.h"
#include "AdifToEdi.h"
#include "AdifWriter.h"
#include "ContestLog.h"
#include "Conversion.h"
#include "ConversionOptions.h"
#include "CountingAllocator.h"
#include "EdiGenerator.h"
#include "FileDiagnostics.h"
#include "LenientReader.h"
#include "NpmAdifReader.h"
#include "ReadEdiFile.h"
#include "ScratchFolder.h"
#include "TextWriter.h"
#include "WarningGroups.h"

namespace {

using kestrane::bench::AllocationCount;

struct TLogSet {
  std::vector<std::string> Paths;
  std::int64_t Bytes = 0;
};

const kestrane::bench::TScratchFolder& Scratch() {
  static const kestrane::bench::TScratchFolder folder;
  return folder;
}

// Logs written once per process and shared by the cases.
const TLogSet& Logs(int logs, int qsosPerLog) {
  static std::map<std::pair<int, int>, TLogSet> sets;
  TLogSet& set = sets[{logs, qsosPerLog}];
  if (set.Paths.empty()) {
    for (int log = 0; log < logs; ++log) {
      const std::string path = Scratch().File(std::to_string(logs) + "x" +
                                           std::to_string(qsosPerLog) + "-" +
                                           std::to_string(log + 1) + ".edi");
      kestrane::bench::WriteEdiLog(path, 1000 + static_cast<std::uint64_t>(log), qsosPerLog);
      set.Paths.push_back(path);
      set.Bytes += static_cast<std::int64_t>(std::filesystem::file_size(path));
    }
  }
  return set;
}

const std::string& OutputPath() {
  static const std::string path = Scratch().File("output.adi");
  return path;
}

// Where the benchmarks' diagnostics go: a generated log is never invalid,
// and the warnings are grouped as the front ends group them, one line per
// kind and file, which needs only the first text of a kind.
class TBenchSink final : public kestrane::TDiagnosticSink {
 public:
  void Report(const kestrane::TDiagnostic& diagnostic) override {
    if (diagnostic.Severity == kestrane::TSeverity::kError)
      throw std::runtime_error("generated log rejected: " + diagnostic.Text);
    groups_.Add(diagnostic);
    ++Warnings;
  }
  bool ReportWithoutText(const kestrane::TDiagnostic& diagnostic) override {
    if (diagnostic.Severity == kestrane::TSeverity::kError || !groups_.CountRepeat(diagnostic))
      return false;
    ++Warnings;
    return true;
  }
  // The lines of the file done, as a front end shows them.
  std::vector<std::string> EndFile() { return groups_.TakeLines(); }
  int Warnings = 0;

 private:
  kestrane::TWarningGroups groups_;
};

TBenchSink& RejectInvalid() {
  static TBenchSink sink;
  return sink;
}

// The run as kestrane-convert makes it: with options, or without them as the
// desktop program does.
void Run(const std::vector<std::string>& inputs, const kestrane::TConversionOptions* options) {
  if (options != nullptr)
    kestrane::RunConversion(inputs, OutputPath(), *options, RejectInvalid());
  else
    kestrane::RunConversion(inputs, OutputPath(), RejectInvalid());
}

// Allocations are counted on runs of their own, outside the timed loops,
// which the benchmark library itself allocates in.
std::uint64_t AllocationsOfRun(const std::vector<std::string>& inputs,
                               const kestrane::TConversionOptions* options) {
  const std::uint64_t before = AllocationCount();
  Run(inputs, options);
  return AllocationCount() - before;
}

void RunConversionCase(benchmark::State& state, const kestrane::TConversionOptions* options) {
  const int logs = static_cast<int>(state.range(0));
  const int qsosPerLog = static_cast<int>(state.range(1));
  const TLogSet& set = Logs(logs, qsosPerLog);
  const auto perRun = static_cast<double>(AllocationsOfRun(set.Paths, options));
  const auto withoutQsos = static_cast<double>(AllocationsOfRun(Logs(logs, 0).Paths, options));

  for (auto _ : state) Run(set.Paths, options);

  const std::int64_t qsos = static_cast<std::int64_t>(logs) * qsosPerLog;
  state.SetItemsProcessed(state.iterations() * qsos);
  state.SetBytesProcessed(state.iterations() * set.Bytes);
  state.counters["allocs/run"] = perRun;
  state.counters["allocs/log"] = perRun / logs;
  state.counters["allocs/QSO"] = (perRun - withoutQsos) / static_cast<double>(qsos);
}

void BM_RunConversion(benchmark::State& state) { RunConversionCase(state, nullptr); }
BENCHMARK(BM_RunConversion)
    ->ArgNames({"logs", "QSOs"})
    ->Args({1, 9999})
    ->Args({200, 1500})
    ->Args({1, 1500})
    ->Unit(benchmark::kMillisecond);

// Reading only, into one record as a run does.
void BM_ReadEdiFile(benchmark::State& state) {
  const int qsos = static_cast<int>(state.range(0));
  const TLogSet& set = Logs(1, qsos);
  const kestrane::TContestLogPtr log = kestrane::NewContestLog();
  kestrane::TCentury century;

  kestrane::ReadEdiFile(set.Paths[0], *log, century, RejectInvalid());
  const std::uint64_t before = AllocationCount();
  kestrane::ReadEdiFile(set.Paths[0], *log, century, RejectInvalid());
  state.counters["allocs/file"] = static_cast<double>(AllocationCount() - before);

  for (auto _ : state) {
    kestrane::ReadEdiFile(set.Paths[0], *log, century, RejectInvalid());
    benchmark::DoNotOptimize(log->QsoCount);
  }
  state.SetItemsProcessed(state.iterations() * qsos);
  state.SetBytesProcessed(state.iterations() * set.Bytes);
}
// kestrane-convert --adif3.
void BM_RunConversionAdif3(benchmark::State& state) {
  kestrane::TConversionOptions options;
  options.Adif3 = true;
  RunConversionCase(state, &options);
}
BENCHMARK(BM_RunConversionAdif3)
    ->ArgNames({"logs", "QSOs"})
    ->Args({1, 9999})
    ->Args({200, 1500})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ReadEdiFile)->ArgName("QSOs")->Arg(9999)->Unit(benchmark::kMillisecond);

// Lenient reading of the same log, and of that log as a program on Linux
// might write it: LF line ends and a '/' after every serial number sent, so
// that every QSO gives a warning.
const std::string& DepartingLog(int qsos) {
  static std::map<int, std::string> paths;
  std::string& path = paths[qsos];
  if (path.empty()) {
    std::ifstream in(Logs(1, qsos).Paths[0], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t qsoLines = text.find('\n', text.find("[QSORecords;")) + 1;
    std::string changed;
    int separators = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
      const char c = text[at];
      if (c == '\r') continue;
      if (c == '\n') separators = 0;
      if (c == ';' && at > qsoLines && ++separators == 6) changed += '/';
      changed += c;
    }
    path = Scratch().File("departing-" + std::to_string(qsos) + ".edi");
    std::ofstream(path, std::ios::binary) << changed;
  }
  return path;
}

void BM_ReadEdiFileLeniently(benchmark::State& state) {
  const int qsos = static_cast<int>(state.range(0));
  const std::string& path = state.range(1) == 0 ? Logs(1, qsos).Paths[0] : DepartingLog(qsos);
  const kestrane::TContestLogPtr log = kestrane::NewContestLog();
  kestrane::TCentury century;
  TBenchSink sink;
  const auto read = [&] {
    sink.Warnings = 0;
    kestrane::ReadEdiFileLeniently(path, *log, century, sink);
    benchmark::DoNotOptimize(sink.EndFile());
  };

  read();
  if (state.range(1) != 0 && sink.Warnings == 0)
    state.SkipWithError("no warning from the departing log");
  const std::uint64_t before = AllocationCount();
  read();
  state.counters["allocs/file"] = static_cast<double>(AllocationCount() - before);

  for (auto _ : state) {
    read();
    benchmark::DoNotOptimize(log->QsoCount);
  }
  state.SetItemsProcessed(state.iterations() * qsos);
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadEdiFileLeniently)
    ->ArgNames({"QSOs", "departing"})
    ->Args({9999, 0})
    ->Args({9999, 1})
    ->Unit(benchmark::kMillisecond);

// Writing only, to /dev/null, so that the file system does not count.
void BM_WriteBlock(benchmark::State& state) {
  const int qsos = static_cast<int>(state.range(0));
  const kestrane::TContestLogPtr log = kestrane::NewContestLog();
  kestrane::TCentury century;
  kestrane::ReadEdiFile(Logs(1, qsos).Paths[0], *log, century, RejectInvalid());
  kestrane::TTextWriter out("/dev/null");
  kestrane::TAdifWriter adif(out);
  const std::uint64_t before = AllocationCount();
  adif.WriteBlock(*log);
  state.counters["allocs/block"] = static_cast<double>(AllocationCount() - before);

  for (auto _ : state) adif.WriteBlock(*log);
  state.SetItemsProcessed(state.iterations() * qsos);
  out.Close();
}
BENCHMARK(BM_WriteBlock)->ArgName("QSOs")->Arg(9999)->Unit(benchmark::kMillisecond);

// The ADIF 3 writer alone, to /dev/null; its warnings are counted. The log
// is read by the default reader or, with lenient, the lenient one, which
// marks the QSOs of clean lines plain.
void BM_WriteLogAdif3(benchmark::State& state) {
  const int qsos = static_cast<int>(state.range(0));
  const std::string& path = Logs(1, qsos).Paths[0];
  const kestrane::TContestLogPtr log = kestrane::NewContestLog();
  kestrane::TCentury century;
  if (state.range(1) == 0)
    kestrane::ReadEdiFile(path, *log, century, RejectInvalid());
  else
    kestrane::ReadEdiFileLeniently(path, *log, century, RejectInvalid());
  kestrane::TTextWriter out("/dev/null");
  kestrane::TAdif3Writer adif(out, {});
  TBenchSink sink;
  kestrane::TFileDiagnostics warnings(sink, "bench.edi");
  adif.WriteLog(*log, warnings);
  const std::uint64_t before = AllocationCount();
  adif.WriteLog(*log, warnings);
  state.counters["allocs/log"] = static_cast<double>(AllocationCount() - before);

  for (auto _ : state) adif.WriteLog(*log, warnings);
  state.SetItemsProcessed(state.iterations() * qsos);
  out.Close();
}
BENCHMARK(BM_WriteLogAdif3)
    ->ArgNames({"QSOs", "lenient"})
    ->Args({9999, 0})
    ->Args({9999, 1})
    ->Unit(benchmark::kMillisecond);

// ADIF to EDI. A logbook of several years, as one file, and contest logs of
// a weekend, each written once per process.
const std::string& AdifLogbook(int qsos) {
  static std::map<int, std::string> paths;
  std::string& path = paths[qsos];
  if (path.empty()) {
    path = Scratch().File("logbook-" + std::to_string(qsos) + ".adi");
    kestrane::bench::WriteAdifLogbook(path, 1, qsos);
  }
  return path;
}

const TLogSet& AdifContestLogs(int logs, int qsosPerLog) {
  static std::map<std::pair<int, int>, TLogSet> sets;
  TLogSet& set = sets[{logs, qsosPerLog}];
  if (set.Paths.empty()) {
    for (int log = 0; log < logs; ++log) {
      const std::string path = Scratch().File(std::to_string(logs) + "x" +
                                              std::to_string(qsosPerLog) + "-" +
                                              std::to_string(log + 1) + ".adi");
      kestrane::bench::WriteAdifContestLog(path, 1000 + static_cast<std::uint64_t>(log),
                                           qsosPerLog);
      set.Paths.push_back(path);
      set.Bytes += static_cast<std::int64_t>(std::filesystem::file_size(path));
    }
  }
  return set;
}

// Counts the warnings, as a front end would take them in.
class TCountingSink : public kestrane::TDiagnosticSink {
 public:
  void Report(const kestrane::TDiagnostic&) override { ++Count; }
  std::int64_t Count = 0;
};

std::int64_t ReadAdifRecords(kestrane::TAdifReader& reader) {
  kestrane::TLogbookQso qso;
  std::int64_t records = 0;
  while (reader.Read(qso)) ++records;
  reader.Close();
  return records;
}

// The reader alone: from the file, or from its bytes in memory.
void BM_ReadAdifFile(benchmark::State& state) {
  const std::string& path = AdifLogbook(static_cast<int>(state.range(0)));
  const bool inMemory = state.range(1) != 0;
  std::string bytes;
  if (inMemory) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  TCountingSink sink;
  const auto read = [&] {
    if (inMemory) {
      kestrane::TAdifReader reader(bytes, path, sink);
      return ReadAdifRecords(reader);
    }
    kestrane::TAdifReader reader(path, sink);
    return ReadAdifRecords(reader);
  };
  const std::int64_t records = read();
  if (records != state.range(0)) state.SkipWithError("the logbook's records were not all read");
  const std::uint64_t before = AllocationCount();
  read();
  state.counters["allocs/file"] = static_cast<double>(AllocationCount() - before);

  for (auto _ : state) benchmark::DoNotOptimize(read());
  state.SetItemsProcessed(state.iterations() * records);
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadAdifFile)
    ->ArgNames({"QSOs", "memory"})
    ->Args({100'000, 0})
    ->Args({100'000, 1})
    ->Unit(benchmark::kMillisecond);

const std::string& EdiOutputPath() {
  static const std::string path = Scratch().File("output.edi");
  return path;
}

// The contest cut out of the logbook: one band, one weekend.
kestrane::TEntryOptions LogbookContestOptions() {
  kestrane::TEntryOptions options;
  options.Band = kestrane::bench::kLogbookContest.Band;
  options.From = kestrane::bench::kLogbookContest.From;
  options.Until = kestrane::bench::kLogbookContest.Until;
  return options;
}

// One run of kestrane-convert --to-edi: the inputs into one EDI log.
std::size_t ConvertToEdi(const std::vector<std::string>& inputs,
                         const kestrane::TEntryOptions& options, TCountingSink& sink) {
  const kestrane::TEdiOutput output{kestrane::TEdiOutput::TKind::kFile, EdiOutputPath()};
  return kestrane::ConvertAdifToEdi(inputs, output, options, sink).front().Qsos;
}

void BM_ConvertAdifLogbookToEdi(benchmark::State& state) {
  const std::vector<std::string> inputs{AdifLogbook(static_cast<int>(state.range(0)))};
  const kestrane::TEntryOptions options = LogbookContestOptions();
  TCountingSink sink;
  const std::size_t written = ConvertToEdi(inputs, options, sink);
  const std::uint64_t before = AllocationCount();
  ConvertToEdi(inputs, options, sink);
  state.counters["allocs/run"] = static_cast<double>(AllocationCount() - before);
  state.counters["QSOs written"] = static_cast<double>(written);

  for (auto _ : state) ConvertToEdi(inputs, options, sink);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(inputs[0])));
}
BENCHMARK(BM_ConvertAdifLogbookToEdi)->ArgName("QSOs")->Arg(100'000)->Unit(benchmark::kMillisecond);

// Contest logs, each converted by a run of its own.
void BM_ConvertAdifContestLogsToEdi(benchmark::State& state) {
  const int logs = static_cast<int>(state.range(0));
  const int qsosPerLog = static_cast<int>(state.range(1));
  const TLogSet& set = AdifContestLogs(logs, qsosPerLog);
  const kestrane::TEntryOptions options;
  TCountingSink sink;
  const auto convertAll = [&] {
    for (const std::string& path : set.Paths) ConvertToEdi({path}, options, sink);
  };
  convertAll();
  const std::uint64_t before = AllocationCount();
  convertAll();
  const auto perRun = static_cast<double>(AllocationCount() - before) / logs;
  state.counters["allocs/run"] = perRun;
  state.counters["allocs/QSO"] = perRun / qsosPerLog;

  for (auto _ : state) convertAll();
  state.SetItemsProcessed(state.iterations() * logs * qsosPerLog);
  state.SetBytesProcessed(state.iterations() * set.Bytes);
}
BENCHMARK(BM_ConvertAdifContestLogsToEdi)
    ->ArgNames({"logs", "QSOs"})
    ->Args({200, 1500})
    ->Unit(benchmark::kMillisecond);

// The npm ADIF reader of the tests (adif-parser-ts) parsing the logbook,
// against the whole conversion of the same logbook here.
void CompareWithNpmReader() {
  constexpr int kQsos = 100'000;
  const std::string& logbook = AdifLogbook(kQsos);
  const std::optional<kestrane::bench::TNpmReading> npm =
      kestrane::bench::TimeNpmAdifReader(logbook, 3);
  std::printf("\nThe npm ADIF reader of the tests (adif-parser-ts) on the logbook of %d QSOs:\n",
              kQsos);
  if (!npm || npm->Records != kQsos) {
    std::printf("  not measured: node or tests/adif-reader/node_modules is missing "
                "(scripts/install-deps.sh installs them)\n");
    return;
  }
  const kestrane::TEntryOptions options = LogbookContestOptions();
  TCountingSink sink;
  const std::vector<std::string> inputs{logbook};
  std::vector<double> ours;
  for (int round = 0; round < 7; ++round) {
    const auto start = std::chrono::steady_clock::now();
    ConvertToEdi(inputs, options, sink);
    ours.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(ours.begin(), ours.end());
  const double oursMs = ours[ours.size() / 2];
  const double npmMs = npm->Milliseconds;
  constexpr double kTarget = 50;
  std::printf("  its parse alone %.0f ms (median of 3, the text already read); the whole\n"
              "  conversion here, reading included, %.1f ms (median of 7): %.0fx faster "
              "(at least %.0fx: %s)\n",
              npmMs, oursMs, npmMs / oursMs, kTarget, npmMs / oursMs >= kTarget ? "met" : "MISSED");
}

}  // namespace

// --no-npm leaves the npm reader out, beside the benchmark library's own
// options.
int main(int argc, char** argv) {
  const auto noNpm = std::find(argv + 1, argv + argc, std::string_view("--no-npm"));
  const bool npm = noNpm == argv + argc;
  if (!npm) std::rotate(noNpm, noNpm + 1, argv + argc--);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (npm) CompareWithNpmReader();
  return 0;
}
