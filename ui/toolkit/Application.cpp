#include "Application.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QWindow>

#include "Errors.h"
#include "Font.h"
#include "MessageBoxes.h"

namespace kestrane {

namespace {

// Qt's own widgets (the file dialog) keep settings in a file in the user's
// configuration folder. The program keeps none, so that file goes below
// /dev/null, where nothing can ever be created or opened, whoever runs the
// program: Qt reads nothing, its writes fail without a word, and no folder is
// made that an abrupt end could leave behind.
constexpr char kNoSettingsFolder[] = "/dev/null";

}  // namespace

TApplication* Application = nullptr;

TApplication::TApplication(const char* programName)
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
  Application = this;
}

TApplication::~TApplication() {
  forms_.clear();
  for (const auto& clear : instances_) clear();
  Application = nullptr;
}

void TApplication::Run() {
  if (!mainForm_) return;
  QObject::connect(mainForm_, &QDialog::finished, qt_.get(), &QCoreApplication::quit);
  mainForm_->show();
  QApplication::exec();
}

void TApplication::HandleException(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const TSilentStop&) {
  } catch (const std::exception& exception) {
    const std::unique_ptr<QMessageBox> box =
        MakeErrorBox(title_, FromNative(ErrorBoxText(exception.what())));
    ShowMessageBox(*box);
  }
}

void OwnByMainForm(QWidget& window) {
  QWidget* main = Application ? Application->MainForm() : nullptr;
  if (!main || main == &window || !main->windowHandle()) return;
  window.winId();
  window.windowHandle()->setTransientParent(main->windowHandle());
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    Application->HandleException(std::current_exception());
  }
}

}  // namespace kestrane
