#include "Buttons.h"

#include <QStyle>

#include "Application.h"

namespace kestrane {

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, [this] { Clicked(); });
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  switch (kind) {
    case TBitBtnKind::bkOK:
      setText("OK");
      setIcon(style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, this));
      SetDefault(true);
      modalResult_ = mrOk;
      break;
    case TBitBtnKind::bkCancel:
      setText("Cancel");
      setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton, nullptr, this));
      cancel_ = true;
      modalResult_ = mrCancel;
      break;
    case TBitBtnKind::bkCustom:
      break;
  }
}

void TBitBtn::SetDefault(bool isDefault) { setDefault(isDefault); }

void TBitBtn::SetOnClick(std::function<void(QObject*)> handler) { onClick_ = std::move(handler); }

void TBitBtn::Clicked() {
  if (onClick_) RunHandler([this] { onClick_(this); });
  if (modalResult_ == mrNone) return;
  if (auto* form = dynamic_cast<TForm*>(window())) form->done(modalResult_);
}

}  // namespace kestrane
