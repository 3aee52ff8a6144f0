#pragma once

// Conversions of the fields of an EDI QSO line.

#include <cstdint>
#include <string_view>

#include "FixedText.h"

namespace kestrane {

// Integer text in decimal ("-12", "007") or hexadecimal ("$1F", "x1f",
// "0X1F") form, after leading blanks (only ' '). Hexadecimal has at most 8
// significant digits read as 32-bit two's complement. Anything else throws
// TConvertError "'<text>' is not a valid integer value".
std::int32_t ParseInteger(std::string_view text);

// ParseInteger for text that may hold anything: true, with value set, when
// ParseInteger accepts text; false where it would throw.
bool TryParseInteger(std::string_view text, std::int32_t& value);

// Takes the text before the first ';' of line as field and leaves line with
// the text after it. Without a ';' the whole line is the field and line
// becomes empty. Nothing is trimmed; field views line's characters.
void NextField(std::string_view& line, std::string_view& field);

// A serial number in plain decimal ("007" -> "7", "$1F" -> "31"); empty stays
// empty. Throws TConvertError through ParseInteger.
TFixedText<11> NormalizeNumber(std::string_view value);

// The mode name of an EDI mode code ("1" -> "SSB"); an empty code counts as
// "0". A number outside 0 to 9 has no name and gives an empty text. Throws
// TConvertError through ParseInteger.
std::string_view ModeName(std::string_view code);

}  // namespace kestrane
