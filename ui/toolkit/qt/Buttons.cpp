// SPDX-License-Identifier: MIT
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "Buttons.h"
#include "NativeControl.h"
#include "QtKeys.h"
#include "QtText.h"

namespace kestrane {

namespace {

// Builds the push button from a Qt widget that reports back to its TBitBtn. Clicks and mouse moves
// go from the widget to button_, while the setters act on the widget through Widget(). Caption,
// icon and default state live in the widget alone; the margin is kept in the TBitBtn and read at
// each paint.
class TButtonWidget : public QPushButton, public TControlLink {
 public:
  TButtonWidget(TBitBtn& button, QWidget* parent)
      : QPushButton(parent), TControlLink(button), button_(button) {
    // The access key and the form's Esc handling both call click(), so they arrive through this
    // signal just as a mouse click does.
    connect(this, &QPushButton::clicked, this, [this] { button_.Click(); });
  }

 protected:
  bool event(QEvent* event) override {
    // The access key presses the button at once, as Enter does; Qt
    // would only animate the press and click a moment later.
    if (event->type() == QEvent::Shortcut &&
        !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
      // A disabled button still uses up its key, which then goes no further.
      if (!isEnabled()) return true;
      setFocus(Qt::ShortcutFocusReason);
      click();
      return true;
    }
    return QPushButton::event(event);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    QPushButton::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    button_.MouseMove(ToShiftState(event->modifiers(), event->buttons()), at.x(), at.y());
  }

  void paintEvent(QPaintEvent* event) override {
    const int margin = button_.Margin();
    // A negative margin, or a button without an icon, leaves the whole layout to Qt. From 0 up,
    // the margin is the glyph's distance from the left edge.
    if (margin < 0 || icon().isNull()) {
      QPushButton::paintEvent(event);
      return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Draws the bevel alone, so that the glyph and the caption can be placed by hand on top.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QPoint shift;
    // Glyph and caption move together by the style's own shift while the button is held down.
    if (isDown() || isChecked())
      shift = {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
               style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)};
    const QSize glyphSize = iconSize();
    const QRect glyph(QPoint(margin, (height() - glyphSize.height()) / 2), glyphSize);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&painter, glyph.translated(shift), Qt::AlignCenter, mode);

    // QRect::right() is the last pixel inside: with a margin of 4 and a glyph 16 wide it is 19, so
    // the caption's area starts at 20. The caption is centred in what the glyph leaves, not in the
    // whole button.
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

 private:
  TBitBtn& button_;
};

}  // namespace

TBitBtn::TBitBtn(TWinControl* parent) : TControl(parent) {
  SetNative(std::make_unique<TNativeControl>(new TButtonWidget(*this, ParentWidget(parent))));
}

// Sets the caption, icon and modal result that go with OK or Cancel. bkCustom only records the
// kind, so whatever was set before stays.
void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  QPushButton& button = Widget(*this);
  switch (kind) {
    case TBitBtnKind::bkOK:
      button.setText("OK");
      button.setIcon(button.style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, &button));
      SetDefault(true);
      modalResult_ = mrOk;
      break;
    case TBitBtnKind::bkCancel:
      button.setText("Cancel");
      button.setIcon(
          button.style()->standardIcon(QStyle::SP_DialogCancelButton, nullptr, &button));
      cancel_ = true;
      modalResult_ = mrCancel;
      break;
    case TBitBtnKind::bkCustom:
      break;
  }
}

void TBitBtn::SetCaption(const std::string& caption) { Widget(*this).setText(ToQString(caption)); }

std::string TBitBtn::Caption() const { return ToUtf8(Widget(*this).text()); }

void TBitBtn::SetDefault(bool isDefault) { Widget(*this).setDefault(isDefault); }

bool TBitBtn::IsDefault() const { return Widget(*this).isDefault(); }

void TBitBtn::SetOnMouseMove(TMouseMoveEvent handler) {
  onMouseMove_ = std::move(handler);
  // Qt reports moves without a pressed mouse button only when asked to.
  Widget(*this).setMouseTracking(static_cast<bool>(onMouseMove_));
}

void TBitBtn::SetMargin(int margin) {
  margin_ = margin;
  // paintEvent reads margin_, so a new value shows only after a repaint.
  Widget(*this).update();
}

}  // namespace kestrane
