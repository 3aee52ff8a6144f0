// SPDX-License-Identifier: MIT
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <cmath>

#include "Label.h"
#include "NativeControl.h"
#include "QtText.h"

namespace kestrane {

namespace {

class TLabelWidget : public QLabel, public TControlLink {
 public:
  TLabelWidget(TLabel& label, QWidget* parent) : QLabel(parent), TControlLink(label) {}

 protected:
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && Attached())
      static_cast<TLabel&>(Control()).AdjustBounds();
  }
};

Qt::Alignment ToQt(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taCenter:
      return Qt::AlignHCenter;
    case TAlignment::taRightJustify:
      return Qt::AlignRight;
    case TAlignment::taLeftJustify:
      break;
  }
  return Qt::AlignLeft;
}

}  // namespace

TLabel::TLabel(TWinControl* parent) : TControl(parent) {
  auto* label = new TLabelWidget(*this, ParentWidget(parent));
  // Texts are shown as they are: no markup, and a label never takes focus.
  label->setTextFormat(Qt::PlainText);
  label->setFocusPolicy(Qt::NoFocus);
  label->setAlignment(ToQt(alignment_) | Qt::AlignTop);
  SetNative(std::make_unique<TNativeControl>(label));
}

void TLabel::SetCaption(const std::string& caption) {
  Widget(*this).setText(ToQString(caption));
  AdjustBounds();
}

std::string TLabel::Caption() const { return ToUtf8(Widget(*this).text()); }

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Widget(*this).setAlignment(ToQt(alignment) | Qt::AlignTop);
}

void TLabel::SetWordWrap(bool wordWrap) {
  Widget(*this).setWordWrap(wordWrap);
  AdjustBounds();
}

bool TLabel::WordWrap() const { return Widget(*this).wordWrap(); }

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds();
}

void TLabel::SetFocusControl(TControl* control) {
  focusControl_ = control;
  // A buddy makes the label show and grab its access key.
  Widget(*this).setBuddy(control ? &Widget(*control) : nullptr);
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!autoSize_) return;
  QLabel& label = Widget(*this);
  // A text without characters still measures as one blank, so that an
  // empty label keeps the height of a line.
  const QString text = label.text();
  const QString measured = text.isEmpty() ? QStringLiteral(" ") : text;
  const bool wrap = label.wordWrap();
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs |
                    (wrap ? Qt::TextWordWrap : Qt::TextSingleLine) |
                    (label.buddy() ? Qt::TextShowMnemonic : 0);
  const QRectF available(0, 0, wrap ? label.width() : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const QRectF needed = QFontMetricsF(label.font()).boundingRect(available, flags, measured);
  // Rounded up, so that the text wraps at the new width as it did at the
  // old one. A wrapping label without text keeps its width: the text it
  // gets later wraps at that width.
  const int newWidth =
      wrap && text.isEmpty() ? label.width() : static_cast<int>(std::ceil(needed.width()));
  label.resize(newWidth, static_cast<int>(std::ceil(needed.height())));
}

}  // namespace kestrane
