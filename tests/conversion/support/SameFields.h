// SPDX-License-Identifier: MIT
#pragma once

// Checks that NextField on a line the reader hands out takes the same fields
// as NextField on plain text.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "EdiFields.h"

namespace kestrane::test {

// Takes fields fields off line and off expected, and stops at the first
// difference in a field or in what is left of the line.
inline void ExpectSameFields(TLineView line, std::string_view expected, int fields,
                             const std::string& context) {
  for (int field = 1; field <= fields; ++field) {
    TLineView got;
    std::string_view expectedField;
    NextField(line, got);
    NextField(expected, expectedField);
    ASSERT_EQ(std::string_view(got), expectedField) << context << " field " << field;
    ASSERT_EQ(std::string_view(line), expected) << context << " field " << field;
  }
}

}  // namespace kestrane::test
