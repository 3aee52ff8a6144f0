// SPDX-License-Identifier: MIT
// kestrane-screenshots FOLDER: renders the program's windows to PNG files
// for a reviewer: the main window (also with its File menu open), the
// confirmation dialog listing three files, the invalid-file box, the
// application's error box and the About box, also after its OK button
// has run from the pointer. Runs on any Qt platform, offscreen included.
// Above each window it draws a plain caption strip, since offscreen there
// is no window manager to draw the frame.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <cstdio>

#include "About.h"
#include "Application.h"
#include "Buttons.h"
#include "ConvertFileDlgUnit.h"
#include "Errors.h"
#include "KestraneUnit.h"
#include "ListBox.h"
#include "Menus.h"
#include "MessageBoxes.h"
#include "NativeControl.h"
#include "QtMenus.h"
#include "QtMessageBoxes.h"

using namespace kestrane;

namespace {

constexpr int kStrip = 22;

QImage WithCaption(QWidget& window) {
  QApplication::processEvents();
  const QPixmap body = window.grab();
  QImage image(body.width() + 2, body.height() + kStrip + 1, QImage::Format_RGB32);
  image.fill(QColor(0x3a, 0x5f, 0x8f));
  QPainter painter(&image);
  painter.drawPixmap(1, kStrip, body);
  painter.drawPixmap(3, 3, window.windowIcon().pixmap(16, 16));
  QFont font = window.font();
  font.setBold(true);
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(24, 0, image.width() - 26, kStrip), Qt::AlignVCenter | Qt::AlignLeft,
                   window.windowTitle());
  return image;
}

bool Save(const QImage& image, const QString& path) {
  if (!image.save(path)) {
    std::fprintf(stderr, "kestrane-screenshots: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: kestrane-screenshots FOLDER\n");
    return 2;
  }
  TApplication application(argv[0]);
  application.SetTitle("Kestrane");
  application.CreateForm(KestraneForm);
  application.CreateForm(ConvertFilesDlg);
  application.CreateForm(AboutBox);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "kestrane-screenshots: cannot create %s\n", argv[1]);
    return 1;
  }
  bool ok = true;

  KestraneForm->Show();
  const QImage main = WithCaption(Widget(*KestraneForm));
  ok &= Save(main, folder.filePath("main-window.png"));

  QMenuBar* bar = &Bar(*KestraneForm->MainMenu);
  QMenu* file = Submenu(*KestraneForm->File1);
  const QRect title = bar->actionGeometry(&Action(*KestraneForm->File1));
  file->popup(bar->mapToGlobal(title.bottomLeft()));
  QApplication::processEvents();
  const QPixmap menu = file->grab();
  file->hide();
  const QPoint at(1 + title.left(), kStrip + bar->y() + title.bottom() + 1);
  QImage withMenu(qMax(main.width(), at.x() + menu.width()), at.y() + menu.height() + 4,
                  QImage::Format_RGB32);
  withMenu.fill(Qt::white);
  {
    QPainter painter(&withMenu);
    painter.drawImage(0, 0, main);
    painter.drawPixmap(at, menu);
  }
  ok &= Save(withMenu, folder.filePath("main-window-file-menu.png"));
  KestraneForm->Hide();

  ConvertFilesDlg->FileListBox->SetItems({"/home/contester/logs/2025-09 IARU VHF/144.edi",
                                          "/home/contester/logs/2025-09 IARU VHF/432.edi",
                                          "/home/contester/logs/2025-10 Marconi/sm5xyz.edi"});
  ConvertFilesDlg->Show();
  ok &= Save(WithCaption(Widget(*ConvertFilesDlg)), folder.filePath("confirmation.png"));
  ConvertFilesDlg->Hide();

  QString name;
  SetMessageBoxPresenter([&](QMessageBox& box) {
    box.show();
    ok &= Save(WithCaption(box), folder.filePath(name));
    box.hide();
  });
  name = "invalid-file-box.png";
  ShowInvalidFileBox(
      "Error: file /home/contester/logs/2025-09 IARU VHF/144.edi is not an vaild edi file "
      "(line10 must be 'PBand=')");
  name = "error-box.png";
  application.HandleException(std::make_exception_ptr(TIoError(2, "File not found")));
  SetMessageBoxPresenter({});

  AboutBox->Show();
  ok &= Save(WithCaption(Widget(*AboutBox)), folder.filePath("about-box.png"));
  // Once the pointer has touched OK: the button has run to the left edge.
  AboutBox->OKMouseMove(AboutBox->OK, 0, 0, 0);
  ok &= Save(WithCaption(Widget(*AboutBox)), folder.filePath("about-box-hit-me.png"));
  AboutBox->Hide();
  return ok ? 0 : 1;
}
