// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "FileDiagnostics.h"

namespace kestrane {

// What lenient reading reports: each kind is one way a log departs from the
// layout, read as its writer meant. The names are stable; warnings of one
// kind are grouped into one line per file.
enum class TLenientWarning {
  kLineEnd,
  kNameMissing,
  kCentury,
  kBandMissing,
  kBand,
  kDuplicateKey,
  kBlanks,
  kCountText,
  kCount,
  kBlankLine,
  kEmptyRecord,
  kSerial,
  kSerialLocator,
  kReportSerial,
  kSerialUnreadable,
  kMode,
  kModeUnreadable,
  kCutName,
  kCutStationCall,
  kCutStationLocator,
  kCutDate,
  kCutTime,
  kCutCall,
  kCutSentReport,
  kCutSentSerial,
  kCutReceivedReport,
  kCutReceivedSerial,
  kCutExchange,
  kCutLocator,
  kCutPoints,
  kCutLine,
};

inline constexpr std::array<std::string_view, 31> kLenientWarningKinds{
    "line-end",          "name-missing",        "century",
    "band-missing",      "band",                "duplicate-key",
    "blanks",            "count-text",          "count",
    "blank-line",        "empty-record",        "serial",
    "serial-locator",    "report-serial",       "serial-unreadable",
    "mode",              "mode-unreadable",     "cut-name",
    "cut-station-call",  "cut-station-locator", "cut-date",
    "cut-time",          "cut-call",            "cut-sent-report",
    "cut-sent-serial",   "cut-received-report", "cut-received-serial",
    "cut-exchange",      "cut-locator",         "cut-points",
    "cut-line"};

// Reports lenient warnings of one file. A kind counts once per line: the
// first warning of a kind on a line stands for that line. The text of a
// warning is made only where the sink needs it (TFileDiagnostics).
class TLenientWarnings {
 public:
  explicit TLenientWarnings(TFileDiagnostics& diagnostics) : diagnostics_(diagnostics) {}

  // Adds a warning of kind at line; text() gives its text.
  template <typename TText>
  void Add(TLenientWarning kind, int line, TText&& text) {
    const auto index = static_cast<std::size_t>(kind);
    if (lines_[index] == line + 1) return;
    lines_[index] = line + 1;
    diagnostics_.Warn(line, kLenientWarningKinds[index], text);
  }

 private:
  TFileDiagnostics& diagnostics_;
  // The line of the last warning of each kind, plus 1; 0 before any.
  std::array<int, kLenientWarningKinds.size()> lines_{};
};

}  // namespace kestrane
