// SPDX-License-Identifier: MIT
#include "MapLogs.h"

#include <algorithm>

#include "CheckReport.h"
#include "ContestLog.h"
#include "Conversion.h"
#include "Errors.h"
#include "IoError.h"

namespace kestrane {

bool TMapLogs::HasQsos() const {
  return std::any_of(Logs.begin(), Logs.end(), [](const TMapLog& log) { return !log.Qsos.empty(); });
}

std::optional<TMapLog> ReadMapLog(const std::string& path, bool lenient) {
  TConversionOptions options;
  options.Lenient = lenient;
  // What the reading finds was reported when the command read the log.
  const TWarningReport unheard = [](const TWarning&) {};
  const TInvalidFileReport unshown = [](std::string_view) {};
  const TContestLogPtr log = NewContestLog();
  TCentury century;
  TFileWarnings warnings(path, unheard);
  TReadPlace place;
  try {
    ReadInput(path, *log, century, unshown, warnings, place, options);
  } catch (const TSilentStop&) {
    return std::nullopt;
  } catch (const TConvertError&) {
    return std::nullopt;
  } catch (const TIoError&) {
    return std::nullopt;
  }
  return MapLogOf(*log);
}

namespace {

void AddLog(TMapLogs& logs, const std::string& path, bool lenient) {
  if (std::optional<TMapLog> log = ReadMapLog(path, lenient)) {
    logs.Paths.push_back(path);
    logs.Logs.push_back(std::move(*log));
  }
}

}  // namespace

void WatchMapLogs(TConversionOptions& options, TMapLogs& logs) {
  options.Converted = [&logs, lenient = options.Lenient, before = std::move(options.Converted)](
                          const std::string& input, int qsos) {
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
