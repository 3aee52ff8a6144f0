// SPDX-License-Identifier: MIT
#include "QtMessageBoxes.h"

#include <QFontMetrics>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "MessageBoxes.h"
#include "QtText.h"
#include "Placement.h"

namespace kestrane {

namespace {

TMessageBoxPresenter& Presenter() {
  static TMessageBoxPresenter presenter;
  return presenter;
}

// Room in a title bar besides the caption: the window icon and three
// buttons.
constexpr int kTitleBarButtons = 150;

class TCenteredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // QMessageBox settles its size as it is shown. It keeps the wrapped text
  // within half the screen's width but adds its margins and the icon on
  // top, and it does not look at the caption, which the window manager then
  // cuts short in a narrow box. So the box is widened for its caption and
  // narrowed to half the screen here, then placed.
  void showEvent(QShowEvent* event) override {
    OwnByMainForm(*this);
    QMessageBox::showEvent(event);
    if (event->spontaneous()) return;
    const int frame = frameGeometry().width() - width();
    const int limit = screen()->geometry().width() / 2 - frame;
    QFont captionFont = font();
    captionFont.setBold(true);
    const int captionWidth =
        QFontMetrics(captionFont).horizontalAdvance(windowTitle()) + kTitleBarButtons;
    const int newWidth = std::min(std::max(width(), captionWidth), limit);
    if (newWidth != width()) {
      const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(newWidth)
                                                       : this->height();
      setFixedSize(newWidth, height);
    }
    CenterOnScreen(*this);
  }
};

std::unique_ptr<QMessageBox> MakeBox(QMessageBox::Icon icon, const QString& caption,
                                     const QString& text) {
  auto box = std::make_unique<TCenteredMessageBox>(icon, caption, text, QMessageBox::Ok);
  box->setTextFormat(Qt::PlainText);
  box->setWindowModality(Qt::ApplicationModal);
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Ok);
  return box;
}

}  // namespace

void SetMessageBoxPresenter(TMessageBoxPresenter presenter) {
  Presenter() = std::move(presenter);
}

void ShowMessageBox(QMessageBox& box) {
  if (Presenter())
    Presenter()(box);
  else
    box.exec();
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& caption, const QString& text) {
  return MakeBox(QMessageBox::Critical, caption, text);
}

void ShowErrorBox(const std::string& caption, std::string_view message) {
  const std::unique_ptr<QMessageBox> box = MakeErrorBox(ToQString(caption), ToQString(message));
  ShowMessageBox(*box);
}

}  // namespace kestrane
