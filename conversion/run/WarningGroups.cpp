// SPDX-License-Identifier: MIT
#include "WarningGroups.h"

#include "MessageLines.h"

namespace kestrane {

// Keeps one group per warning kind, in order of first appearance. Add opens a group only when
// CountRepeat finds none, and Find tries the group used last before it searches them all.
std::size_t TWarningGroups::Find(const TDiagnostic& warning) {
  // The bounds test covers the empty list, where last_ is 0.
  if (last_ < groups_.size() && groups_[last_].First.Kind == warning.Kind) return last_;
  for (std::size_t index = 0; index < groups_.size(); ++index)
    if (groups_[index].First.Kind == warning.Kind) return last_ = index;
  return groups_.size();
}

void TWarningGroups::Add(const TDiagnostic& warning) {
  if (CountRepeat(warning)) return;
  // The size before the push is the new group's index.
  last_ = groups_.size();
  groups_.push_back({warning, 0});
}

bool TWarningGroups::CountRepeat(const TDiagnostic& warning) {
  const std::size_t index = Find(warning);
  if (index == groups_.size()) return false;
  ++groups_[index].More;
  return true;
}

std::vector<std::string> TWarningGroups::Lines() const {
  std::vector<std::string> lines;
  for (const TGroup& group : groups_) lines.push_back(WarningLine(group.First, group.More));
  return lines;
}

std::vector<std::string> TWarningGroups::TakeLines() {
  std::vector<std::string> lines = Lines();
  groups_.clear();
  // The old index would have no meaning for the next file's groups.
  last_ = 0;
  return lines;
}

}  // namespace kestrane
