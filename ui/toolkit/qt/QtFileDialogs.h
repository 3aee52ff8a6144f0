// SPDX-License-Identifier: MIT
#pragma once

// The file dialogs as Qt shows them.

#include <QFileDialog>
#include <memory>

#include "FileDialogs.h"

namespace kestrane {

// Qt's dialog set up from dialog's settings, as Execute shows it.
std::unique_ptr<QFileDialog> MakeQtDialog(const TFileDialog& dialog, QWidget* parent);

}  // namespace kestrane
