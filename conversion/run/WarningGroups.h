// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "Diagnostic.h"

namespace kestrane {

// The warnings of one input file grouped by kind, as the front ends show
// them, so that a log with a hundred odd serial numbers gives one line: the
// first warning of a kind keeps its line and text, later ones are only
// counted. A front end takes the lines when it is done with the file.
class TWarningGroups {
 public:
  struct TGroup {
    TDiagnostic First;
    int More = 0;  // the later warnings of its kind
  };

  void Add(const TDiagnostic& warning);
  // Counts warning in the group of its kind and returns true, where there
  // is one; returns false, and holds nothing, for a warning that would open
  // a group: only such a warning's text is shown.
  bool CountRepeat(const TDiagnostic& warning);
  bool Empty() const { return groups_.empty(); }
  // In the order of their first warnings.
  const std::vector<TGroup>& Groups() const { return groups_; }

  // "PATH:LINE: warning: TEXT (and N more lines like it)" for each group.
  std::vector<std::string> Lines() const;
  // Lines, after which the groups are forgotten.
  std::vector<std::string> TakeLines();

 private:
  // The index of warning's group, or groups_.size() for none.
  std::size_t Find(const TDiagnostic& warning);

  std::vector<TGroup> groups_;
  // The group found last: warnings of a kind tend to come one after the
  // other.
  std::size_t last_ = 0;
};

}  // namespace kestrane
