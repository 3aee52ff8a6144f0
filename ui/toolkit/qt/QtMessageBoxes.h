// SPDX-License-Identifier: MIT
#pragma once

// The message boxes as Qt shows them, through one presenter that tests can
// replace to look at them instead.

#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>

namespace kestrane {

// Shows box to the user and returns when it has been closed.
using TMessageBoxPresenter = std::function<void(QMessageBox& box)>;

// Replaces the presenter; an empty one restores the modal showing.
void SetMessageBoxPresenter(TMessageBoxPresenter presenter);
void ShowMessageBox(QMessageBox& box);

// The box of ShowErrorBox: caption, text, stop icon, one OK button.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& caption, const QString& text);

}  // namespace kestrane
