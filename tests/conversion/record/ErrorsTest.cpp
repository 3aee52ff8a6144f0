// SPDX-License-Identifier: MIT
#include "Errors.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(ErrorBoxTextTest, AppendsFullStopOnlyAfterBytesSortingAfterIt) {
  const struct {
    std::string message, shown;
  } cases[] = {
      {"File access denied", "File access denied."},
      {"I/O error 28", "I/O error 28."},
      {"Question?", "Question?."},
      {"Colon:", "Colon:."},
      {"Done.", "Done."},
      {"Wow!", "Wow!"},
      {"(paren)", "(paren)"},
      {"'quoted'", "'quoted'"},
      {"trailing ", "trailing "},
      {"slash/", "slash/."},
      {"", ""},
      {"high\xE9", "high\xE9."},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

}  // namespace
}  // namespace kestrane
