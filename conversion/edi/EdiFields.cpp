// SPDX-License-Identifier: MIT
#include "EdiFields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "Errors.h"
#include "QuotedText.h"

namespace kestrane {

namespace {

[[noreturn]] void RejectInteger(std::string_view text) {
  throw NotAnInteger(text, text.size());
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHex(std::string_view digits, std::int32_t& value) {
  if (digits.empty()) return false;
  std::uint32_t bits = 0;
  int significant = 0;
  for (const char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return false;
    if (significant > 0 || digit != 0) ++significant;
    if (significant > 8) return false;
    bits = (bits << 4) | static_cast<std::uint32_t>(digit);
  }
  value = static_cast<std::int32_t>(bits);
  return true;
}

bool ParseDecimal(std::string_view text, std::int32_t& value) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
    digits.remove_prefix(1);
  if (digits.empty()) return false;
  std::int64_t magnitude = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > 2147483648LL) return false;
  }
  const std::int64_t number = text.front() == '-' ? -magnitude : magnitude;
  if (number > 2147483647LL) return false;
  value = static_cast<std::int32_t>(number);
  return true;
}

}  // namespace

TConvertError NotAnInteger(std::string_view head, std::size_t size) {
  std::string message;
  AppendQuoted(message, head, size);
  message += " is not a valid integer value";
  return TConvertError(std::move(message));
}

bool TryParseInteger(std::string_view text, std::int32_t& value) {
  std::string_view rest = text;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.starts_with("0x") || rest.starts_with("0X")) return ParseHex(rest.substr(2), value);
  if (!rest.empty() && (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X'))
    return ParseHex(rest.substr(1), value);
  return !rest.empty() && ParseDecimal(rest, value);
}

std::int32_t ParseInteger(std::string_view text) {
  std::int32_t value = 0;
  if (!TryParseInteger(text, value)) RejectInteger(text);
  return value;
}

TFixedText<11> NormalizeNumber(std::string_view value) {
  TFixedText<11> text;
  // Serial numbers are nearly always plain digits such as "007". Up to nine
  // of them cannot overflow, so such a value only loses its leading zeros.
  if (!value.empty() && value.size() <= 9) {
    bool digits = true;
    for (const char c : value) digits &= IsDecimalDigit(c);
    if (digits) {
      std::size_t zeros = 0;
      while (zeros + 1 < value.size() && value[zeros] == '0') ++zeros;
      text.Assign(value.substr(zeros));
      return text;
    }
  }
  if (value.empty()) return text;
  std::array<char, 11> digits{};
  const auto result =
      std::to_chars(digits.data(), digits.data() + digits.size(), ParseInteger(value));
  text.Assign({digits.data(), static_cast<std::size_t>(result.ptr - digits.data())});
  return text;
}

void NormalizeNumberInto(std::string_view value, TFixedText<11>& text) {
  text = NormalizeNumber(value);
}

std::string_view ModeNameOfNumber(std::string_view code) {
  const std::int32_t number = code.empty() ? 0 : ParseInteger(code);
  if (number < 0 || number >= static_cast<std::int32_t>(kModeNames.size())) return {};
  return kModeNames[static_cast<std::size_t>(number)];
}

}  // namespace kestrane
