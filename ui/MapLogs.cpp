// SPDX-License-Identifier: MIT
#include "MapLogs.h"

#include <algorithm>

#include "CheckReport.h"
#include "ContestLog.h"
#include "Conversion.h"
#include "StopError.h"

namespace kestrane {

// Gathers the map data of logs by reading their files afresh. WatchMapLogs does so during a
// conversion, log by log, and MapLogsOf after a check; both go through AddLog, which leaves out a
// log that no longer reads through.
bool TMapLogs::HasQsos() const {
  return std::any_of(Logs.begin(), Logs.end(), [](const TMapLog& log) { return !log.Qsos.empty(); });
}

std::optional<TMapLog> ReadMapLog(const std::string& path, bool lenient) {
  TConversionOptions options;
  options.Lenient = lenient;
  // What the reading finds was reported when the command read the log.
  class TUnheard final : public TDiagnosticSink {
   public:
    void Report(const TDiagnostic&) override {}
    bool ReportWithoutText(const TDiagnostic&) override { return true; }
  } unheard;
  const TContestLogPtr log = NewContestLog();
  TCentury century;
  try {
    ReadInput(path, *log, century, unheard, options);
  } catch (const TStopError&) {
    return std::nullopt;
  }
  return MapLogOf(*log);
}

namespace {

void AddLog(TMapLogs& logs, const std::string& path, bool lenient) {
  if (std::optional<TMapLog> log = ReadMapLog(path, lenient)) {
    // Path and log are added together or not at all, which keeps the two lists in step by index.
    logs.Paths.push_back(path);
    logs.Logs.push_back(std::move(*log));
  }
}

}  // namespace

void WatchMapLogs(TConversionOptions& options, TMapLogs& logs) {
  // The earlier callback is moved into the new one before the assignment replaces it. lenient is a
  // copy, while logs is held by reference.
  options.Converted = [&logs, lenient = options.Lenient, before = std::move(options.Converted)](
                          const std::string& input, int qsos) {
    // Calling an empty std::function would throw.
    if (before) before(input, qsos);
    AddLog(logs, input, lenient);
  };
}

TMapLogs MapLogsOf(const std::vector<TCheckedFile>& files) {
  TMapLogs logs;
  for (const TCheckedFile& file : files)
    if (file.ConvertsLeniently) AddLog(logs, file.Path, true);
  return logs;
}

}  // namespace kestrane
