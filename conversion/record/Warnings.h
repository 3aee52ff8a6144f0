// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

// Something in an input file that was read in a way its writer may not have
// meant, or left out of the output; the run goes on. Line 0 speaks of the
// file as a whole.
struct TWarning {
  std::string Path;
  int Line = 0;
  std::string Text;
};

// Shows a warning to the user; the command-line converter prints
// "PATH:LINE: warning: TEXT".
using TWarningReport = std::function<void(const TWarning& warning)>;

// The warnings of one input file, grouped by kind so that a log with a
// hundred odd serial numbers gives one line: the first warning of a kind
// keeps its line and text, later ones are only counted. Groups are reported
// in the order of their first warning, at Report or, for a file that stops
// the run, when the file's warnings go out of scope.
class TFileWarnings {
 public:
  TFileWarnings(std::string_view path, const TWarningReport& report);
  ~TFileWarnings();
  TFileWarnings(const TFileWarnings&) = delete;
  TFileWarnings& operator=(const TFileWarnings&) = delete;

  void Add(int line, std::string_view kind, std::string_view text);
  // Reports the groups held so far and forgets them.
  void Report();
  bool Empty() const { return groups_.empty(); }

 private:
  struct TGroup {
    std::string Kind;
    int Line;
    std::string Text;
    int More;
  };
  std::string path_;
  const TWarningReport& report_;
  std::vector<TGroup> groups_;
};

}  // namespace kestrane
