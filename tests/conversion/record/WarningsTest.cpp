// SPDX-License-Identifier: MIT
// Grouping of the warnings of one input file.

#include <gtest/gtest.h>

#include "Warnings.h"

namespace kestrane {
namespace {

// One text for the whole list lets a single comparison check number, order, place and wording.
std::string Lines(const std::vector<TWarning>& warnings) {
  std::string text;
  for (const TWarning& w : warnings)
    text += w.Path + ":" + std::to_string(w.Line) + ": " + w.Text + "\n";
  return text;
}

TEST(FileWarningsTest, RepeatsOfAKindGiveOneWarningAtTheFirstLineWithTheirCount) {
  std::vector<TWarning> seen;
  const TWarningReport report = [&](const TWarning& w) { seen.push_back(w); };
  TFileWarnings warnings("a.edi", report);
  warnings.Add(47, "serial", "serial '010/' read as 10");
  warnings.Add(12, "band", "band '145 MHz' read as 2m");
  warnings.Add(48, "serial", "serial '011/' read as 11");
  warnings.Add(60, "serial", "serial '2x' read as 2");
  warnings.Add(70, "cut", "call cut to 14 characters");
  warnings.Add(71, "cut", "call cut to 14 characters");
  EXPECT_TRUE(seen.empty()) << "nothing is reported before the file is done";
  warnings.Report();
  // Groups come in the order their kinds were first added, not by line number: serial at 47 stands
  // before band at 12. The count leaves out the line shown, so three serials give "2 more lines"
  // and two cuts "1 more line".
  EXPECT_EQ(Lines(seen),
            "a.edi:47: serial '010/' read as 10 (and 2 more lines like it)\n"
            "a.edi:12: band '145 MHz' read as 2m\n"
            "a.edi:70: call cut to 14 characters (and 1 more line like it)\n");
  EXPECT_TRUE(warnings.Empty());
}

TEST(FileWarningsTest, AFileThatStopsTheRunStillReportsWhatItHeld) {
  std::vector<TWarning> seen;
  const TWarningReport report = [&](const TWarning& w) { seen.push_back(w); };
  try {
    // Declared inside the try block, so unwinding destroys it before the handler runs. Report() is
    // not called here: the destructor hands over the held warning, and seen, declared outside, is
    // still alive to receive it.
    TFileWarnings warnings("b.edi", report);
    warnings.Add(0, "file", "no PBand= line; band left empty");
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Lines(seen), "b.edi:0: no PBand= line; band left empty\n");
}

}  // namespace
}  // namespace kestrane
