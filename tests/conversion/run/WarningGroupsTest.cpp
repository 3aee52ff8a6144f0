// SPDX-License-Identifier: MIT
// Grouping of the warnings of one input file, as the front ends show them.

#include "WarningGroups.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TDiagnostic Warning(int line, std::string kind, std::string text) {
  TDiagnostic warning;
  warning.Path = "a.edi";
  warning.Line = line;
  warning.Kind = std::move(kind);
  warning.Text = std::move(text);
  return warning;
}

TEST(WarningGroupsTest, RepeatsOfAKindGiveOneLineAtTheFirstWithTheirCount) {
  TWarningGroups groups;
  const TDiagnostic warnings[] = {
      Warning(47, "serial", "serial '010/' read as 10"),
      Warning(12, "band", "band '145 MHz' read as 2m"),
      Warning(48, "serial", ""),
      Warning(60, "serial", "serial '2x' read as 2"),
      Warning(70, "cut", "call cut to 14 characters"),
      Warning(0, "file", "no PBand= line; band written as ?"),
      Warning(71, "cut", "")};
  // Only a warning that opens a group needs its text: the others are
  // counted without it.
  for (const TDiagnostic& warning : warnings) {
    if (warning.Text.empty()) {
      EXPECT_TRUE(groups.CountRepeat(warning)) << warning.Line;
    } else {
      groups.Add(warning);
    }
  }
  const std::vector<std::string> expected{
      "a.edi:47: warning: serial '010/' read as 10 (and 2 more lines like it)",
      "a.edi:12: warning: band '145 MHz' read as 2m",
      "a.edi:70: warning: call cut to 14 characters (and 1 more line like it)",
      "a.edi: warning: no PBand= line; band written as ?"};
  EXPECT_EQ(groups.Lines(), expected);
  EXPECT_EQ(groups.TakeLines(), expected);
  EXPECT_TRUE(groups.Empty());
  EXPECT_FALSE(groups.CountRepeat(warnings[0])) << "a file taken starts its groups anew";
  EXPECT_TRUE(groups.Lines().empty());
}

}  // namespace
}  // namespace kestrane
