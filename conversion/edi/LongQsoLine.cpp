// SPDX-License-Identifier: MIT
#include "LongQsoLine.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace kestrane {

bool TLongQsoLine::Add(std::string_view piece) {
  while (current_ < kFields) {
    const std::size_t separator = piece.find(';');
    const std::string_view part = piece.substr(0, separator);
    TField& field = fields_[static_cast<std::size_t>(current_)];
    if (field.Size < kQuotedLimit) {
      const std::size_t taken = std::min(part.size(), kQuotedLimit - field.Size);
      std::memcpy(field.Head.data() + field.Size, part.data(), taken);
    }
    if (IsNumber(current_)) field.Number.Add(part);
    field.Size += part.size();
    if (separator == std::string_view::npos) return true;
    piece.remove_prefix(separator + 1);
    ++current_;
  }
  return false;
}

TLineView TLongQsoLine::Condensed() {
  // The fields that the line has: up to its last ';' and one after it.
  const int fields = std::min(current_ + 1, kFields);
  // The QSO line reader converts fields 4, 6 and 8 in that order and stops
  // at the first that is no number. A short one it meets itself.
  for (const int number : {3, 5, 7}) {
    if (number >= fields) break;
    const TField& field = fields_[static_cast<std::size_t>(number)];
    std::int32_t value = 0;
    if (field.Size == 0 || field.Number.Value(value)) continue;
    if (field.Size > kQuotedLimit)
      throw NotAnInteger({field.Head.data(), field.Head.size()}, field.Size);
    break;
  }
  char* at = condensed_.data();
  for (int number = 0; number < fields; ++number) {
    const TField& field = fields_[static_cast<std::size_t>(number)];
    if (number > 0) *at++ = ';';
    std::int32_t value = 0;
    if (field.Size > kQuotedLimit && IsNumber(number) && field.Number.Value(value)) {
      at = std::to_chars(at, at + 11, value).ptr;
    } else {
      const std::size_t size = std::min(field.Size, kQuotedLimit);
      std::memcpy(at, field.Head.data(), size);
      at += size;
    }
  }
  return TLineView(condensed_.data(), at);
}

}  // namespace kestrane
