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

// The digit's value, or -1, which AddHex takes as a reason to reject the text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

TConvertError NotAnInteger(std::string_view head, std::size_t size) {
  std::string message;
  AppendQuoted(message, head, size);
  message += " is not a valid integer value";
  return TConvertError(std::move(message));
}

// All progress is in the members, so a piece may end anywhere: "0" and then "x1F" reads as 31,
// like "0x1F" at once. Blanks are skipped only in the first state; a later one rejects the text.
void TIntegerScan::Add(std::string_view piece) {
  for (const char c : piece) {
    switch (state_) {
      case TState::kBlanks:
        if (c == ' ') break;
        if (c == '0') {
          state_ = TState::kZero;
        } else if (c == '$' || c == 'x' || c == 'X') {
          state_ = TState::kHexPrefix;
        } else if (c == '+' || c == '-') {
          // The sign is only remembered here and applied in Value. Decimal digits alone may follow
          // it, so "-$1F" is rejected.
          negative_ = c == '-';
          state_ = TState::kSign;
        } else {
          AddDecimal(c);
        }
        break;
      case TState::kZero:
        if (c == 'x' || c == 'X')
          state_ = TState::kHexPrefix;
        else
          AddDecimal(c);
        break;
      case TState::kSign:
      case TState::kDecimal: AddDecimal(c); break;
      case TState::kHexPrefix:
      case TState::kHex: AddHex(c); break;
      case TState::kRejected: return;
    }
  }
}

void TIntegerScan::AddDecimal(char c) {
  if (!IsDecimalDigit(c)) {
    state_ = TState::kRejected;
    return;
  }
  // Leading zeros keep the magnitude 0; past 2^31 no sign can bring it back.
  magnitude_ = magnitude_ * 10 + (c - '0');
  // 2^31 itself has to pass, because "-2147483648" needs it; Value turns it down without the
  // minus. Stopping here also keeps the next multiplication by ten far from overflowing 64 bits.
  state_ = magnitude_ > 2147483648LL ? TState::kRejected : TState::kDecimal;
}

void TIntegerScan::AddHex(char c) {
  const int digit = HexDigit(c);
  // Zeros count only after the first other digit, so "$0000000001" has one significant digit and
  // is accepted.
  if (digit >= 0 && (significant_ > 0 || digit != 0)) ++significant_;
  if (digit < 0 || significant_ > 8) {
    state_ = TState::kRejected;
    return;
  }
  // Eight significant digits of four bits fill the 32 bits exactly, so no set bit is shifted out.
  bits_ = (bits_ << 4) | static_cast<std::uint32_t>(digit);
  state_ = TState::kHex;
}

bool TIntegerScan::Value(std::int32_t& value) const {
  switch (state_) {
    case TState::kZero: value = 0; return true;
    // The bits are read as two's complement: "$FFFFFFFF" is -1.
    case TState::kHex: value = static_cast<std::int32_t>(bits_); return true;
    case TState::kDecimal: {
      const std::int64_t number = negative_ ? -magnitude_ : magnitude_;
      if (number > 2147483647LL) return false;
      value = static_cast<std::int32_t>(number);
      return true;
    }
    // Also the end for texts that stop too early: an empty one, a lone "-" or a bare "0x".
    default: return false;
  }
}

bool TryParseInteger(std::string_view text, std::int32_t& value) {
  TIntegerScan scan;
  scan.Add(text);
  return scan.Value(value);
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
      // The last digit always stays, so "000" becomes "0" and not an empty text.
      std::size_t zeros = 0;
      while (zeros + 1 < value.size() && value[zeros] == '0') ++zeros;
      text.Assign(value.substr(zeros));
      return text;
    }
  }
  // Has to precede ParseInteger, which throws on an empty text.
  if (value.empty()) return text;
  // Eleven characters hold the longest result, "-2147483648", so to_chars cannot run out of room.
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
  // The negative test comes first, as the cast below would turn -1 into a huge index.
  if (number < 0 || number >= static_cast<std::int32_t>(kModeNames.size())) return {};
  return kModeNames[static_cast<std::size_t>(number)];
}

}  // namespace kestrane
