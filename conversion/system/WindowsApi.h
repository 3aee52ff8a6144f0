// SPDX-License-Identifier: MIT
#pragma once

// Windows as the conversion core and kestrane-convert meet it: <windows.h>
// with the one set of macros they build with, and text between the UTF-8
// they keep and the UTF-16 that Windows takes and gives. The Win32 toolkit
// has a header of its own like it (ui/toolkit/win32/Win32Api.h), because the
// toolkit stands apart from the core and may include nothing of it.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

// Bytes that are not UTF-8 become U+FFFD, as do the halves of UTF-16 pairs
// that stand alone: what a console shows and an argument spells.
std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

// The UTF-16 of a text that is UTF-8 throughout, for a name that must reach
// the file system as given; none for any other.
std::optional<std::wstring> ExactUtf16(std::string_view utf8);

}  // namespace kestrane
