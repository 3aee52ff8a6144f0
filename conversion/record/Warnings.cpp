// SPDX-License-Identifier: MIT
#include "Warnings.h"

#include <algorithm>

namespace kestrane {

// Add gathers warnings into groups, Report hands them to the callback, and the destructor reports
// those still held. The callback is kept by reference, so it must outlive this object.
TFileWarnings::TFileWarnings(std::string_view path, const TWarningReport& report)
    : path_(path), report_(report) {}

TFileWarnings::~TFileWarnings() {
  // An exception leaving a destructor would end the program.
  try {
    Report();
  } catch (...) {
    // The error that is on its way out is the one that matters.
  }
}

void TFileWarnings::Add(int line, std::string_view kind, std::string_view text) {
  const auto group = std::find_if(groups_.begin(), groups_.end(),
                                  [&](const TGroup& g) { return g.Kind == kind; });
  if (group != groups_.end()) {
    ++group->More;
    return;
  }
  groups_.push_back({std::string(kind), line, std::string(text), 0});
}

void TFileWarnings::Report() {
  std::vector<TGroup> groups;
  // Emptied before the first callback: if one throws, the destructor finds nothing to report
  // twice.
  groups.swap(groups_);
  if (!report_) return;
  for (const TGroup& group : groups) {
    std::string text = group.Text;
    if (group.More == 1) text += " (and 1 more line like it)";
    if (group.More > 1)
      text += " (and " + std::to_string(group.More) + " more lines like it)";
    report_({path_, group.Line, std::move(text)});
  }
}

}  // namespace kestrane
