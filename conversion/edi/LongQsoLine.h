// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "EdiFields.h"
#include "LineView.h"
#include "QuotedText.h"

namespace kestrane {

// A QSO line too long for the text reader to keep, taken in as its pieces
// come, in memory that does not grow with it. Of each of its first eleven
// fields it keeps the first kQuotedLimit characters, more than any field of
// the record takes and as many as a message names, and its length; the
// numbers of fields 4, 6 and 8 are scanned whole. What follows field 11 is
// not looked at, as the QSO line reader does not look at it.
class TLongQsoLine {
 public:
  static constexpr int kFields = 11;

  // Takes the next piece of the line; false once it needs no more.
  bool Add(std::string_view piece);

  // The line condensed to what reading its fields takes: each field as it
  // stands where it is kept whole, else its first kQuotedLimit characters,
  // and a number longer than that as the plain decimal of its value. The
  // QSO line reader reads the same QSO from it as from the whole line, and
  // stops at the same number. That number, where it is too long to stand
  // in the condensed line, is thrown here: NotAnInteger of its first
  // characters and its length. Views this line's storage, with padding.
  TLineView Condensed();

 private:
  struct TField {
    std::array<char, kQuotedLimit> Head{};
    std::size_t Size = 0;
    TIntegerScan Number;
  };
  static bool IsNumber(int field) { return field == 3 || field == 5 || field == 7; }

  std::array<TField, kFields> fields_{};
  int current_ = 0;  // the field the next piece goes on; kFields once all are in
  // Eleven fields of at most kQuotedLimit characters, their ten ';' and the
  // padding of a line.
  std::array<char, kFields * (kQuotedLimit + 1) + TLineView::kPadding> condensed_{};
};

}  // namespace kestrane
