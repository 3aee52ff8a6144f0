// SPDX-License-Identifier: MIT
#pragma once

// The kinds of message, each told apart by the platform's own icon for it,
// as its message boxes show them.

namespace kestrane {

enum class TMsgDlgType {
  mtCustom,  // no icon
  mtError,
  mtWarning,
  mtInformation,
};

}  // namespace kestrane
