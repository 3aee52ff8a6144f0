// SPDX-License-Identifier: MIT
#pragma once

// Text between the toolkit's UTF-8 and Windows's UTF-16, and the messages
// of the conversion core as Windows shows them.

#include <string>
#include <string_view>

namespace kestrane {

std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

// A message of the conversion core: UTF-8, as its paths are on Windows; a
// byte that is not is taken in the system's code page.
std::wstring FromNative(std::string_view text);

}  // namespace kestrane
