// SPDX-License-Identifier: MIT
// kestrane-startup: the desktop program's start-up exactly as its main()
// does it, which writes the steady-clock time (ns) at which the main window
// is first painted and then quits. kestrane-bench subtracts the time at
// which it spawned the process. The program itself reads no command line
// and no environment, so it cannot be asked to report this.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <chrono>
#include <cstdio>

#include "About.h"
#include "Application.h"
#include "ConvertFileDlgUnit.h"
#include "ErrorBoxes.h"
#include "KestraneUnit.h"
#include "NativeControl.h"

namespace {

class TFirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      time_ = std::chrono::steady_clock::now();
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return false;
  }
  bool Painted() const { return painted_; }
  long long Nanoseconds() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time_.time_since_epoch())
        .count();
  }

 private:
  bool painted_ = false;
  std::chrono::steady_clock::time_point time_;
};

}  // namespace

int main(int, char* argv[]) {
  using namespace kestrane;
  TFirstPaint firstPaint;
  {
    TApplication application(argv[0]);
    application.SetTitle("Kestrane");
    application.SetOnException(AppException);
    application.CreateForm(KestraneForm);
    application.CreateForm(ConvertFilesDlg);
    application.CreateForm(AboutBox);
    Widget(*KestraneForm).installEventFilter(&firstPaint);
    application.Run();
  }
  if (!firstPaint.Painted()) return 1;
  std::printf("%lld\n", firstPaint.Nanoseconds());
  return 0;
}
