// SPDX-License-Identifier: MIT
#include <QChar>

#include "Platform.h"

namespace kestrane {

// Leaves the character rules to Qt's Unicode tables, one code point at a time.
bool IsLetterOrDigit(char32_t character) { return QChar::isLetterOrNumber(character); }

char32_t UpperCase(char32_t character) { return QChar::toUpper(character); }

}  // namespace kestrane
