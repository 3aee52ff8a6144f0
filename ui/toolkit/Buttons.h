// SPDX-License-Identifier: MIT
#pragma once

// TBitBtn: a push button with a glyph. The OK and Cancel kinds bring their
// caption, the style's standard icon, their key (Enter for the default
// button, Esc for the cancel one) and the modal result they end their form
// with.

#include <functional>
#include <string>

#include "Control.h"
#include "Form.h"
#include "Keys.h"

namespace kestrane {

enum class TBitBtnKind { bkCustom, bkOK, bkCancel };

class TBitBtn : public TControl {
 public:
  using TMouseMoveEvent =
      std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

  explicit TBitBtn(TWinControl* parent);

  void SetKind(TBitBtnKind kind);
  TBitBtnKind Kind() const { return kind_; }
  // "&" marks the access key, "&&" is a literal "&".
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // The default button is pressed by Enter anywhere in its form.
  void SetDefault(bool isDefault);
  bool IsDefault() const;
  void SetCancel(bool isCancel) { cancel_ = isCancel; }
  bool IsCancel() const { return cancel_; }
  // A button with a result ends its form's modal showing when clicked.
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetOnClick(TForm::TNotifyEvent handler) { onClick_ = std::move(handler); }
  // Runs whenever the pointer moves over the button, pressed or not, with
  // the pointer's position relative to the button.
  void SetOnMouseMove(TMouseMoveEvent handler);
  // Pixels between the left edge and the glyph, the caption then centred
  // in the space to the glyph's right; -1 centres glyph and caption
  // together.
  void SetMargin(int margin);
  int Margin() const { return margin_; }

  // What a press of the button does: runs the click handler, then ends the
  // form's modal showing with the button's result, if it has one.
  void Click();
  // The backend's button calls it as the pointer moves over it.
  void MouseMove(TShiftState shift, int x, int y);

 private:
  TBitBtnKind kind_ = TBitBtnKind::bkCustom;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
  TForm::TNotifyEvent onClick_;
  TMouseMoveEvent onMouseMove_;
  int margin_ = -1;
};

}  // namespace kestrane
