// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "Warnings.h"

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
};

inline constexpr std::array<std::string_view, 30> kLenientWarningKinds{
    "line-end",          "name-missing",        "century",
    "band-missing",      "band",                "duplicate-key",
    "blanks",            "count-text",          "count",
    "blank-line",        "empty-record",        "serial",
    "serial-locator",    "report-serial",       "serial-unreadable",
    "mode",              "mode-unreadable",     "cut-name",
    "cut-station-call",  "cut-station-locator", "cut-date",
    "cut-time",          "cut-call",            "cut-sent-report",
    "cut-sent-serial",   "cut-received-report", "cut-received-serial",
    "cut-exchange",      "cut-locator",         "cut-points"};

// Passes lenient warnings on to a file's warnings. The text of a warning is
// made only for the first of its kind, the one that is shown, so a log with
// a thousand odd lines costs no allocation per line; and a kind counts once
// per line.
class TLenientWarnings {
 public:
  explicit TLenientWarnings(TFileWarnings& warnings) : warnings_(warnings) {}

  // Adds a warning of kind at line; text() gives its text.
  template <typename TText>
  void Add(TLenientWarning kind, int line, TText&& text) {
    const auto index = static_cast<std::size_t>(kind);
    if (seen_[index] && lastLine_[index] == line) return;
    lastLine_[index] = line;
    if (seen_[index]) {
      warnings_.Add(line, kLenientWarningKinds[index], {});
      return;
    }
    seen_[index] = true;
    warnings_.Add(line, kLenientWarningKinds[index], text());
  }

  // Reports the warnings held so far, before an error that stops the run.
  void Report() {
    warnings_.Report();
    seen_ = {};
  }

 private:
  TFileWarnings& warnings_;
  std::array<bool, kLenientWarningKinds.size()> seen_{};
  std::array<int, kLenientWarningKinds.size()> lastLine_{};
};

}  // namespace kestrane
