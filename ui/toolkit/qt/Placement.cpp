// SPDX-License-Identifier: MIT
#include "Placement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "Application.h"
#include "NativeControl.h"

namespace kestrane {

void CenterOnScreen(QWidget& window) {
  QScreen* screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // Before the window is first mapped its frame is not known yet; the
  // frame then adds nothing and the client area is centred instead.
  const QRect area = screen->geometry();
  // move() places the frame's corner.
  const QSize outer = window.frameGeometry().size();
  window.move(area.x() + (area.width() - outer.width()) / 2,
              area.y() + (area.height() - outer.height()) / 2);
}

void OwnByMainForm(QWidget& window) {
  TForm* mainForm = Application ? Application->MainForm() : nullptr;
  QWidget* main = mainForm ? &Widget(*mainForm) : nullptr;
  if (!main || main == &window || !main->windowHandle()) return;
  window.winId();
  window.windowHandle()->setTransientParent(main->windowHandle());
}

}  // namespace kestrane
