#include "Label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <cmath>

namespace kestrane {

namespace {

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

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  // Texts are shown as they are: no markup, and a label never takes focus.
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  setAlignment(ToQt(alignment_) | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& caption) {
  setText(caption);
  AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  setAlignment(ToQt(alignment) | Qt::AlignTop);
}

void TLabel::SetWordWrap(bool wordWrap) {
  setWordWrap(wordWrap);
  AdjustBounds();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds();
}

void TLabel::SetFont(const TFont& font) { ApplyFont(*this, font); }

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!autoSize_) return;
  // A text without characters still measures as one blank, so that an
  // empty label keeps the height of a line.
  const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs |
                    (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
  const QRectF available(0, 0, wordWrap() ? width() : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const QRectF needed = QFontMetricsF(font()).boundingRect(available, flags, measured);
  // Rounded up, so that the text wraps at the new width as it did at the
  // old one. A wrapping label without text keeps its width: the text it
  // gets later wraps at that width.
  const int newWidth =
      wordWrap() && text().isEmpty() ? width() : static_cast<int>(std::ceil(needed.width()));
  resize(newWidth, static_cast<int>(std::ceil(needed.height())));
}

}  // namespace kestrane
