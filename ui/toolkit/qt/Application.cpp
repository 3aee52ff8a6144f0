// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QSettings>

#include "Application.h"
#include "NativeControl.h"
#include "QtFont.h"

namespace kestrane {

namespace {

// Qt's own widgets (the file dialog) keep settings in a file in the user's
// configuration folder. The program keeps none, so that file goes below
// /dev/null, where nothing can ever be created or opened, whoever runs the
// program: Qt reads nothing, its writes fail without a word, and no folder is
// made that an abrupt end could leave behind.
constexpr char kNoSettingsFolder[] = "/dev/null";

}  // namespace

class TNativeApplication {
 public:
  explicit TNativeApplication(const char* programName)
      : programName_(programName), argv_{programName_.data(), nullptr} {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, kNoSettingsFolder);
    qt_ = std::make_unique<QApplication>(argc_, argv_);
    QGuiApplication::setDesktopFileName("kestrane");
    // The program's icon, when it links one in, for every window.
    const QIcon icon(":/kestrane/icon.png");
    if (!icon.availableSizes().isEmpty()) QApplication::setWindowIcon(icon);
    RegisterFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);
  }

  QApplication& Qt() const { return *qt_; }

 private:
  // Qt keeps references to these for its whole life.
  std::string programName_;
  int argc_ = 1;
  char* argv_[2];
  std::unique_ptr<QApplication> qt_;
};

TApplication::TApplication(const char* programName)
    : native_(std::make_unique<TNativeApplication>(programName)) {
  Application = this;
}

TApplication::~TApplication() {
  forms_.clear();
  for (const auto& clear : instances_) clear();
  Application = nullptr;
}

void TApplication::Run() {
  if (!mainForm_) return;
  QObject::connect(&Widget(*mainForm_), &QDialog::finished, &native_->Qt(),
                   &QCoreApplication::quit);
  mainForm_->Show();
  QApplication::exec();
}

}  // namespace kestrane
