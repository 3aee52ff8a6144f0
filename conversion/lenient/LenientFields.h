// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "FixedText.h"
#include "LineView.h"
#include "LenientWarnings.h"
#include "QuotedText.h"

namespace kestrane {

// Blanks and tabs, the characters that pad values in the logs of some
// contest programs.
inline bool IsPadding(char c) { return c == ' ' || c == '\t'; }

inline char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal but for the letter case of ASCII letters.
inline bool EqualIgnoringCase(std::string_view text, std::string_view other) {
  if (text.size() != other.size()) return false;
  for (std::size_t at = 0; at < text.size(); ++at)
    if (LowerCase(text[at]) != LowerCase(other[at])) return false;
  return true;
}

inline std::string_view TrimPadding(std::string_view text) {
  while (!text.empty() && IsPadding(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsPadding(text.back())) text.remove_suffix(1);
  return text;
}

// Takes the values of one line of a log into the record leniently, with the
// warnings of the line: blanks around a value are dropped, and a value too
// long for its field is cut. field names the value in warnings ("call",
// "contest name").
class TLenientFields {
 public:
  TLenientFields(int line, TLenientWarnings& warnings) : line_(line), warnings_(warnings) {}

  // value without the blanks around it; warns when there were any.
  std::string_view Text(std::string_view value, std::string_view field) {
    const std::string_view text = TrimPadding(value);
    if (text.size() != value.size()) Blanks(value, field);
    return text;
  }

  // The same for a value in a line that padding follows, which the value
  // keeps.
  TLineView Text(TLineView value, std::string_view field) {
    const std::string_view text = Text(std::string_view(value), field);
    return TLineView(text.data(), text.data() + text.size());
  }

  void Blanks(std::string_view value, std::string_view field) {
    Warn(TLenientWarning::kBlanks, [&] {
      return "blanks around " + std::string(field) + " " + Quoted(value) + " dropped";
    });
  }

  // Stores value into target; warns, with cutKind, when it is cut.
  template <std::size_t Capacity>
  void Store(TFixedText<Capacity>& target, std::string_view value,
             TLenientWarning cutKind, std::string_view field) {
    target.Assign(value);
    if (value.size() > Capacity) Cut(cutKind, field, value, Capacity);
  }

  // The same for a value in a line, copied whole with its padding.
  template <std::size_t Capacity>
  void Store(TFixedText<Capacity>& target, TLineView value, TLenientWarning cutKind,
             std::string_view field) {
    target.Assign(value);
    if (value.size() > Capacity) Cut(cutKind, field, value, Capacity);
  }

  void Cut(TLenientWarning kind, std::string_view field, std::string_view value,
           std::size_t capacity) {
    Warn(kind, [&] {
      return std::string(field) + " " + Quoted(value) + " cut to " + std::to_string(capacity) +
             " characters";
    });
  }

  template <typename TText>
  void Warn(TLenientWarning kind, TText&& text) {
    warnings_.Add(kind, line_, text);
  }

  int Line() const { return line_; }

 private:
  int line_;
  TLenientWarnings& warnings_;
};

}  // namespace kestrane
