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
  // Runs whenever the pointer moves over the button, pressed or not, with
  // the pointer's position relative to the button.
  void SetOnMouseMove(
      std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)> handler);
  // Pixels between the left edge and the glyph, the caption then centred
  // in the space to the glyph's right; -1 centres glyph and caption
  // together.
  void SetMargin(int margin);
  int Margin() const { return margin_; }

 protected:
  bool event(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Clicked();

  TBitBtnKind kind_ = TBitBtnKind::bkCustom;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
  std::function<void(QObject*)> onClick_;
  std::function<void(QObject*, Qt::KeyboardModifiers, int, int)> onMouseMove_;
  int margin_ = -1;
};

}  // namespace kestrane
