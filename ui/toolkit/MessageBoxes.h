#pragma once

// The program's two message boxes: the application's error box and the
// invalid-file box. Both are modal, centred on the screen, and shown through
// one presenter that tests can replace to look at them instead.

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

// The invalid-file box: caption "Error", error icon, the message wrapped at
// most half the screen wide, one default "OK" button that Esc works too.
std::unique_ptr<QMessageBox> MakeInvalidFileBox(std::string_view message);

// Shows the invalid-file box and returns when the user has closed it: the
// conversion core's invalid-file report.
void ShowInvalidFileBox(std::string_view message);

// Text in the bytes of the system's code page (paths, messages of the
// conversion core) as Qt shows it.
QString FromNative(std::string_view text);

}  // namespace kestrane
