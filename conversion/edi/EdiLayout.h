// SPDX-License-Identifier: MIT
#pragma once

// The fixed lines of the EDI layout and the texts of the ADIF comment line,
// shared by every reader of EDI files.

#include <cstddef>
#include <string_view>

#include "FixedText.h"

namespace kestrane {

inline constexpr std::string_view kFirstLine = "[REG1TEST;1]";
inline constexpr std::string_view kRemarksLine = "[Remarks]";
inline constexpr std::string_view kCountPrefix = "[QSORecords;";

// The count text of a count line, as the QSO section reader takes it:
// everything after kCountPrefix but the line's last character, at most
// kCountTextLimit characters.
inline constexpr std::size_t kCountTextLimit = 75;
inline std::string_view CountText(std::string_view line) {
  if (line.size() <= kCountPrefix.size() + 1) return {};
  return line.substr(kCountPrefix.size(), line.size() - kCountPrefix.size() - 1)
      .substr(0, kCountTextLimit);
}

// What an invalid-file report says a line must be.
inline constexpr std::string_view kCountExpected = "[QSORecords;N]";
inline constexpr std::string_view kCountTooLarge = "[QSORecords;N] with N at most 9999";
inline constexpr std::string_view kQsoExpected = "a QSO line";

inline constexpr std::string_view kUnknownSoftware =
    "Unknown logging software! Converted to ADIF by Kestrane v1.0 by Ulvmark";
inline constexpr std::string_view kCommentPrefix = "To EDI: ";
inline constexpr std::string_view kCommentSuffix =
    ". Converted to ADIF by Kestrane v1.0 by Ulvmark.";

// The comment of a log whose closing line is line, read from its first
// non-blank character: "To EDI: ", the line without its first five
// characters and its last one, then kCommentSuffix, cut to the capacity.
template <std::size_t Capacity>
void AssignClosingComment(TFixedText<Capacity>& comment, std::string_view line) {
  comment.Assign(kCommentPrefix);
  if (line.size() > 6) comment.Append(line.substr(5, line.size() - 6));
  comment.Append(kCommentSuffix);
}

}  // namespace kestrane
