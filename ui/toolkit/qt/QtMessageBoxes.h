// SPDX-License-Identifier: MIT
#pragma once

// The message boxes as Qt shows them, through one presenter that tests can
// replace to look at them instead.

#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>

namespace kestrane {

// Shows box to the user and returns when it has been closed.
using TMessageBoxPresenter = std::function<void(QMessageBox& box)>;

// Replaces the presenter; an empty one restores the modal showing.
void SetMessageBoxPresenter(TMessageBoxPresenter presenter);
void ShowMessageBox(QMessageBox& box);

// The application's error box: caption, text, stop icon, one OK button.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& caption, const QString& text);

// The invalid-file box for a message in the system's code page.
std::unique_ptr<QMessageBox> MakeInvalidFileBox(std::string_view message);

}  // namespace kestrane
