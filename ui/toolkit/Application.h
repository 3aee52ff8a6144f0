// SPDX-License-Identifier: MIT
#pragma once

// TApplication: the program's one application object. It keeps the title,
// creates the windows (the first becomes the main window), runs the message
// loop until the main window closes, and hands the errors that leave an
// event handler to the program's handler (OnException), or shows them in
// the application's error box.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Form.h"

namespace kestrane {

// The platform's side of the application. Each backend defines it.
class TNativeApplication;

class TApplication {
 public:
  // The platform is handed the program name only: no other argument
  // reaches it.
  explicit TApplication(const char* programName);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The caption of the error box. Window captions are the forms' own.
  void SetTitle(const std::string& title) { title_ = title; }
  const std::string& Title() const { return title_; }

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

  // Takes every error that leaves an event handler, once the handler has
  // ended; the application is idle again when it returns. The program knows
  // its errors: which to show and how, and which it has shown already.
  using TExceptionEvent = std::function<void(std::exception_ptr error)>;
  void SetOnException(TExceptionEvent handler) { onException_ = std::move(handler); }

  // Hands error to OnException. Without one, shows an error's message as it
  // stands in the application's error box, captioned with the title; an
  // error that is no std::exception goes on.
  void HandleException(std::exception_ptr error);

 private:
  std::unique_ptr<TNativeApplication> native_;
  std::string title_;
  TExceptionEvent onException_;
  TForm* mainForm_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<std::function<void()>> instances_;
};

// The application object while it exists.
extern TApplication* Application;

// Runs an event handler; an error leaving it goes to the application's
// HandleException, as no error may leave an event handler into the
// platform.
void RunHandler(const std::function<void()>& handler);

}  // namespace kestrane
