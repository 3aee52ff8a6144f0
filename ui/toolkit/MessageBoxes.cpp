#include "MessageBoxes.h"

#include <QFile>
#include <QLayout>
#include <QScreen>
#include <QPushButton>
#include <QShowEvent>

#include "Placement.h"

namespace kestrane {

namespace {

TMessageBoxPresenter& Presenter() {
  static TMessageBoxPresenter presenter;
  return presenter;
}

class TCenteredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // QMessageBox settles its size as it is shown; it keeps the wrapped text
  // within half the screen's width but adds its margins and the icon on
  // top, so the box is narrowed to half the screen here, then placed.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (event->spontaneous()) return;
    const int frame = frameGeometry().width() - width();
    const int limit = screen()->geometry().width() / 2 - frame;
    if (width() > limit) {
      const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(limit)
                                                       : this->height();
      setFixedSize(limit, height);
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

std::unique_ptr<QMessageBox> MakeInvalidFileBox(std::string_view message) {
  return MakeBox(QMessageBox::Critical, "Error", FromNative(message));
}

void ShowInvalidFileBox(std::string_view message) {
  const std::unique_ptr<QMessageBox> box = MakeInvalidFileBox(message);
  ShowMessageBox(*box);
}

QString FromNative(std::string_view text) {
  return QFile::decodeName(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace kestrane
