// SPDX-License-Identifier: MIT
#include "Placement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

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

void FitOnScreen(QWidget& window) {
  QScreen* screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect work = screen->availableGeometry();
  // The frame, once known, takes its share of the work area.
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  const QSize room = work.size() - frame;
  if (window.width() > room.width() || window.height() > room.height())
    window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
  const QRect outer = window.frameGeometry();
  window.move(std::max(work.left(), std::min(outer.left(), work.right() + 1 - outer.width())),
              std::max(work.top(), std::min(outer.top(), work.bottom() + 1 - outer.height())));
}

void OwnByMainForm(QWidget& window) {
  TForm* mainForm = Application ? Application->MainForm() : nullptr;
  QWidget* main = mainForm ? &Widget(*mainForm) : nullptr;
  if (!main || main == &window || !main->windowHandle()) return;
  window.winId();
  window.windowHandle()->setTransientParent(main->windowHandle());
}

}  // namespace kestrane
