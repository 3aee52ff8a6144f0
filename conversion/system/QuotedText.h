// SPDX-License-Identifier: MIT
#pragma once

// Outside text in the program's messages: what a log, a logbook or a path
// holds, shown in a line that a terminal or a message box takes as it is.
// Every message quotes such text through here, so that a message is always
// one line of visible characters, however hostile the bytes it quotes:
// - a control byte (0 to 31 and 127, tab, CR and LF included) stands as \xHH,
//   two lower-case hexadecimal digits ("\x1b" for ESC, "\x00" for NUL); every
//   other byte, a backslash included, stands as it is, so that an ordinary
//   value or a Windows path reads unchanged;
// - a quoted value longer than kQuotedLimit characters is cut to its first
//   kQuotedLimit, followed by "... (N characters)", N its whole length.

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrane {

inline constexpr std::size_t kQuotedLimit = 80;

// Whether text holds a control byte.
bool HoldsControlBytes(std::string_view text);

// Appends text to out with its control bytes made visible; nothing is cut.
// Making a visible text visible again changes nothing.
void AppendVisible(std::string& out, std::string_view text);
std::string VisibleText(std::string_view text);

// Appends a value between single quotes, visible and cut as above. head
// holds the value's first characters, at least its first kQuotedLimit where
// it has more; size is the value's whole length. So a reader that keeps
// only the head of a long value still names it.
void AppendQuoted(std::string& out, std::string_view head, std::size_t size);
inline void AppendQuoted(std::string& out, std::string_view value) {
  AppendQuoted(out, value, value.size());
}

// The same, as a text of its own: "'VALUE'".
std::string Quoted(std::string_view head, std::size_t size);
inline std::string Quoted(std::string_view value) { return Quoted(value, value.size()); }

}  // namespace kestrane
