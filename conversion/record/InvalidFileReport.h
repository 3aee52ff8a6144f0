// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

namespace kestrane {

// Shows the invalid-file report to the user. The desktop program shows a
// modal box, the command-line converter prints it; it returns when the user
// has seen it.
using TInvalidFileReport = std::function<void(std::string_view message)>;

}  // namespace kestrane
