// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include "Control.h"
#include "NativeControl.h"

namespace kestrane {

void TControl::SetFocus() { ::SetFocus(Native().Window()); }

}  // namespace kestrane
