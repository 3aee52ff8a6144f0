// SPDX-License-Identifier: MIT
#pragma once

// The logs whose map a report window offers: those its command read
// through, each with the file it came from.

#include <optional>
#include <string>
#include <vector>

#include "MapLog.h"

namespace kestrane {

struct TCheckedFile;
struct TConversionOptions;

struct TMapLogs {
  std::vector<std::string> Paths;
  std::vector<TMapLog> Logs;  // one for each path
  // Whether a map of them would show any QSO at all.
  bool HasQsos() const;
};

// The map's data of the log at path, read once more as the commands read
// it (leniently, or not); nullopt when it does not read through now. The
// run and the check read each log already but keep nothing of it once the
// next is read: until they hand the map what they read, it reads here.
std::optional<TMapLog> ReadMapLog(const std::string& path, bool lenient);

// Has the run given options add each log it converts to logs, after
// whatever options.Converted did before. logs must outlive the run.
void WatchMapLogs(TConversionOptions& options, TMapLogs& logs);

// The logs of a check that lenient reading converts, in its order.
TMapLogs MapLogsOf(const std::vector<TCheckedFile>& files);

}  // namespace kestrane
