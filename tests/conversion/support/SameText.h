// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kestrane::test {

// Compares texts too long to print whole: a failure shows where they part.
inline ::testing::AssertionResult SameText(const std::string& actual,
                                           const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  // With both ends given, mismatch stops at the end of the shorter text, so "abc" against "abcd"
  // parts at 3.
  const auto at = static_cast<std::size_t>(
      std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first -
      actual.begin());
  // Unsigned, so at - 40 would wrap for an early difference. A difference at 100 shows bytes 60 to
  // 139; from never passes either text's end, which substr would throw on.
  const std::size_t from = at < 40 ? 0 : at - 40;
  return ::testing::AssertionFailure()
         << "texts of " << actual.size() << " and " << expected.size()
         << " bytes part at byte " << at << ":\n  actual:   "
         << ::testing::PrintToString(actual.substr(from, 80)) << "\n  expected: "
         << ::testing::PrintToString(expected.substr(from, 80));
}

}  // namespace kestrane::test
