// SPDX-License-Identifier: MIT
#pragma once

// Windows as the Win32 backend meets it: <windows.h> with the one set of
// macros the program builds with, and text between the toolkit's UTF-8 and
// Windows's UTF-16. The conversion core and kestrane-convert have a header
// like it of their own (conversion/system/WindowsApi.h): the toolkit stands
// apart from the core and includes nothing of it, and the core knows no
// toolkit, so neither can take the other's.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>
#include <string_view>

namespace kestrane {

// Bytes that are not UTF-8 become U+FFFD, as do the halves of UTF-16 pairs
// that stand alone.
std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

// A message for a box: UTF-8, but it may quote a log's bytes as they stand,
// mostly in the code page of the system that wrote the log. A message that
// is not UTF-8 throughout is taken in this system's code page, so that such
// bytes show as letters rather than as U+FFFD.
std::wstring MessageToWide(std::string_view text);

// The text of a window or control.
std::wstring WindowText(HWND window);

}  // namespace kestrane
