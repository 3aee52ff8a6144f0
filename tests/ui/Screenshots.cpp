// SPDX-License-Identifier: MIT
// kestrane-screenshots FOLDER: renders the program's windows to PNG files
// for a reviewer: the main window (also with its File menu open), the
// confirmation dialog listing three files, the invalid-file box, the
// application's error box and the About box, also after its OK button
// has run from the pointer, and the report windows of Convert for Logging
// Programs... and Check Logs... over real logs, converted and checked by the
// core, and the map window of the checked logs at two sizes. Runs on any Qt
// platform, offscreen included.
// Above each window it draws a plain caption strip, since offscreen there
// is no window manager to draw the frame.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <cstdio>

#include "About.h"
#include "Application.h"
#include "Buttons.h"
#include "CheckReport.h"
#include "Conversion.h"
#include "ConversionReport.h"
#include "ConvertFileDlgUnit.h"
#include "ErrorBoxes.h"
#include "Errors.h"
#include "KestraneUnit.h"
#include "ListBox.h"
#include "MapFormUnit.h"
#include "MapLogs.h"
#include "Memo.h"
#include "Menus.h"
#include "MessageBoxes.h"
#include "NativeControl.h"
#include "QtMenus.h"
#include "QtMessageBoxes.h"
#include "QtText.h"
#include "ReportFormUnit.h"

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

// Real logs in a temporary folder, which the report shows as a user's.
class TReportLogs {
 public:
  bool Write() {
    if (!folder_.isValid()) return false;
    QFile xlog(KESTRANE_TEST_DATA "/lenient-xlog.edi");
    QFile iaru(KESTRANE_TEST_DATA "/iaru-144.edi");
    if (!xlog.open(QIODevice::ReadOnly) || !iaru.open(QIODevice::ReadOnly)) return false;
    // Two blank lines before line 1, as a published log had.
    return Put("dl0abc-145.edi", "\n" + xlog.readAll()) && Put("sm5xyz-144.edi", iaru.readAll());
  }
  std::vector<std::string> Paths() const {
    return {Path("sm5xyz-144.edi"), Path("dl0abc-145.edi")};
  }
  std::string Path(const QString& name) const { return folder_.filePath(name).toStdString(); }
  // The lines with the temporary folder shown as the user's folder of logs.
  std::vector<std::string> AsUsers(std::vector<std::string> lines) const {
    for (std::string& line : lines)
      line = ToUtf8(ToQString(line).replace(folder_.path(), "/home/contester/logs/2025-07"));
    return lines;
  }

 private:
  bool Put(const QString& name, const QByteArray& contents) {
    QFile file(folder_.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
  }
  QTemporaryDir folder_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: kestrane-screenshots FOLDER\n");
    return 2;
  }
  TApplication application(argv[0]);
  application.SetTitle("Kestrane");
  application.SetOnException(AppException);
  application.CreateForm(KestraneForm);
  application.CreateForm(ConvertFilesDlg);
  application.CreateForm(AboutBox);
  application.CreateForm(ReportForm);
  application.CreateForm(MapForm);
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

  TReportLogs logs;
  if (!logs.Write()) {
    std::fprintf(stderr, "kestrane-screenshots: cannot write the logs for the reports\n");
    return 1;
  }
  // Each report as its command shows it, with the logs of its map.
  TConversionReport converted;
  TConversionOptions options;
  options.Lenient = true;
  options.Adif3 = true;
  converted.Watch(options);
  TMapLogs convertedLogs;
  WatchMapLogs(options, convertedLogs);
  const std::string output = logs.Path("contest.adi");
  RunConversion(logs.Paths(), output, options, converted);
  QTimer::singleShot(0, [&] {
    ok &= Save(WithCaption(Widget(*ReportForm)), folder.filePath("converted-report.png"));
    ReportForm->Close();
  });
  ReportForm->ShowReport("Converted for logging programs", logs.AsUsers(converted.Lines(output)),
                         convertedLogs);

  // The check's report, then the map it opens, at its first size and made
  // smaller.
  const std::vector<TCheckedFile> checked = CheckFiles(logs.Paths());
  QTimer::singleShot(0, [&] {
    ok &= Save(WithCaption(Widget(*ReportForm)), folder.filePath("check-report.png"));
    QTimer::singleShot(0, [&] {
      QWidget& map = Widget(*MapForm);
      ok &= Save(WithCaption(map), folder.filePath("map-window.png"));
      map.resize(480, 420);
      ok &= Save(WithCaption(map), folder.filePath("map-window-small.png"));
      MapForm->Close();
    });
    Widget(*ReportForm->MapBtn).click();
    ReportForm->Close();
  });
  ReportForm->ShowReport("Check of the logs", logs.AsUsers(CheckReportLines(checked)),
                         MapLogsOf(checked));
  return ok ? 0 : 1;
}
