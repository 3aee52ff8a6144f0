#pragma once

// TApplication: the program's one application object. It keeps the title,
// creates the windows (the first becomes the main window), runs the message
// loop until the main window closes, and shows the errors that leave an
// event handler in the application's error box.

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Form.h"

class QApplication;

namespace kestrane {

class TApplication {
 public:
  // Qt is handed the program name only: no other argument reaches it.
  explicit TApplication(const char* programName);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The caption of the error box. Window captions are the forms' own.
  void SetTitle(const QString& title) { title_ = title; }
  QString Title() const { return title_; }

  // Creates a form of type TWindow, hidden, and points instance at it. The
  // application destroys it, and clears instance, when it ends.
  template <class TWindow>
  void CreateForm(TWindow*& instance) {
    auto form = std::make_unique<TWindow>();
    instance = form.get();
    if (!mainForm_) mainForm_ = form.get();
    forms_.push_back(std::move(form));
    instances_.push_back([&instance] { instance = nullptr; });
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows the main form and runs the message loop until it closes.
  void Run();

  // Shows error in the application's error box, with the message's text as
  // ErrorBoxText makes it; the silent stop shows nothing.
  void HandleException(std::exception_ptr error);

 private:
  // Qt keeps references to these for its whole life.
  std::string programName_;
  int argc_ = 1;
  char* argv_[2];
  std::unique_ptr<QApplication> qt_;
  QString title_;
  TForm* mainForm_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<std::function<void()>> instances_;
};

// The application object while it exists.
extern TApplication* Application;

// Makes window, shown from now on, a window that the window manager keeps
// above the main form and activates in its place: the owner of every other
// window of the program. Call before the window is shown.
void OwnByMainForm(QWidget& window);

// Runs an event handler; an error leaving it goes to the application's
// error box, as no error may leave an event handler into Qt.
void RunHandler(const std::function<void()>& handler);

}  // namespace kestrane
