#include "MessageBoxes.h"

#include <QFile>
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
  // QMessageBox settles its size, bounded by half the screen's width for
  // wrapped text, as it is shown; it is placed after that.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (!event->spontaneous()) CenterOnScreen(*this);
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
