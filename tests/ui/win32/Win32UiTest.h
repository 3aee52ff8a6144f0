// SPDX-License-Identifier: MIT
#pragma once

// What the Win32 window tests that make their windows in the test's own
// process share: the application they run in, made once for a suite, and
// where a control's window stands. Wine needs an X display for windows;
// without one the suite makes nothing and every test reports itself
// skipped.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "Application.h"
#include "NativeControl.h"

namespace kestrane::test {

class TWin32UiTest : public ::testing::Test {
 protected:
  // Makes the application as the program does, then the suite's forms
  // through createForms. A suite's SetUpTestSuite calls it.
  static void StartApplication(const std::function<void(TApplication&)>& createForms = {}) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    application_ = new TApplication("kestrane");
    application_->SetTitle("Kestrane");
    if (createForms) createForms(*application_);
  }
  static void TearDownTestSuite() {
    delete application_;
    application_ = nullptr;
  }
  void SetUp() override {
    if (!application_) GTEST_SKIP() << "no X display: make windows-test starts one";
  }

  static inline TApplication* application_ = nullptr;
};

// The control's window, in pixels of its parent's client area.
inline RECT PlaceInParent(const TControl& control) {
  HWND window = control.Native().Window();
  RECT place;
  ::GetWindowRect(window, &place);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(window), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

}  // namespace kestrane::test
