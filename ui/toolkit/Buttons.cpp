#include "Buttons.h"

#include <QMouseEvent>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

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

bool TBitBtn::event(QEvent* event) {
  // The access key presses the button at once, as Enter does; Qt
  // would only animate the press and click a moment later.
  if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    if (!isEnabled()) return true;
    setFocus(Qt::ShortcutFocusReason);
    click();
    return true;
  }
  return QPushButton::event(event);
}

void TBitBtn::SetOnMouseMove(
    std::function<void(QObject*, Qt::KeyboardModifiers, int, int)> handler) {
  onMouseMove_ = std::move(handler);
  // Qt reports moves without a pressed mouse button only when asked to.
  setMouseTracking(static_cast<bool>(onMouseMove_));
}

void TBitBtn::mouseMoveEvent(QMouseEvent* event) {
  QPushButton::mouseMoveEvent(event);
  if (!onMouseMove_) return;
  const QPoint at = event->position().toPoint();
  RunHandler([&] { onMouseMove_(this, event->modifiers(), at.x(), at.y()); });
}

void TBitBtn::SetMargin(int margin) {
  margin_ = margin;
  update();
}

void TBitBtn::paintEvent(QPaintEvent* event) {
  if (margin_ < 0 || icon().isNull()) {
    QPushButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  QPoint shift;
  if (isDown() || isChecked())
    shift = {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
             style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)};
  const QSize glyphSize = iconSize();
  const QRect glyph(QPoint(margin_, (height() - glyphSize.height()) / 2), glyphSize);
  const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
  icon().paint(&painter, glyph.translated(shift), Qt::AlignCenter, mode);

  const QRect captionArea =
      QRect(QPoint(glyph.right() + 1, 0), QPoint(width() - 1, height() - 1)).translated(shift);
  painter.drawItemText(captionArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                       isEnabled(), text(), QPalette::ButtonText);

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

void TBitBtn::Clicked() {
  if (onClick_) RunHandler([this] { onClick_(this); });
  if (modalResult_ == mrNone) return;
  if (auto* form = dynamic_cast<TForm*>(window())) form->done(modalResult_);
}

}  // namespace kestrane
