#pragma once

// TBitBtn: a push button with a glyph. The OK and Cancel kinds bring their
// caption, the style's standard icon, their key (Enter for the default
// button, Esc for the cancel one) and the modal result they end their form
// with.

#include <QPushButton>
#include <functional>

#include "Form.h"

namespace kestrane {

enum class TBitBtnKind { bkCustom, bkOK, bkCancel };

class TBitBtn : public QPushButton {
 public:
  explicit TBitBtn(QWidget* parent);

  void SetKind(TBitBtnKind kind);
  TBitBtnKind Kind() const { return kind_; }
  void SetCaption(const QString& caption) { setText(caption); }
  QString Caption() const { return text(); }
  void SetDefault(bool isDefault);
  void SetCancel(bool isCancel) { cancel_ = isCancel; }
  bool IsCancel() const { return cancel_; }
  // A button with a result ends its form's modal showing when clicked.
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetOnClick(std::function<void(QObject* sender)> handler);

 private:
  void Clicked();

  TBitBtnKind kind_ = TBitBtnKind::bkCustom;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
  std::function<void(QObject*)> onClick_;
};

}  // namespace kestrane
