// SPDX-License-Identifier: MIT
#pragma once

// Access keys of menu captions (UTF-8): "&" marks the key, "&&" is a
// literal "&". A caption without one gets the first letter or digit that no
// sibling uses, its own marked keys included; case does not count.

#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

// The upper-cased character after the caption's "&"; 0 for none.
char32_t AccessKey(std::string_view caption);

// The captions of siblings as shown, each with its key. A "-" (a separator
// line) shows no text; a caption with no letter or digit left shows as it
// is.
std::vector<std::string> WithAccessKeys(const std::vector<std::string>& captions);

}  // namespace kestrane
