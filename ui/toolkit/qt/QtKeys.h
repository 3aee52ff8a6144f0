// SPDX-License-Identifier: MIT
#pragma once

// Toolkit keys as Qt names them.

#include <QKeySequence>
#include <Qt>

#include "Keys.h"

namespace kestrane {

QKeySequence ToQKeySequence(TShortCut shortCut);
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

}  // namespace kestrane
