#pragma once

// TLabel: a line or block of static text. An auto-sized label takes the
// size of its text and keeps its left and top; with word wrap it first
// wraps at its current width. A fixed-size label keeps the size it is
// given and wraps or clips inside it.

#include <QLabel>
#include <QString>

#include "Font.h"

namespace kestrane {

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

class TLabel : public QLabel {
 public:
  explicit TLabel(QWidget* parent);

  void SetCaption(const QString& caption);
  QString Caption() const { return text(); }
  void SetAlignment(TAlignment alignment);
  void SetWordWrap(bool wordWrap);
  void SetAutoSize(bool autoSize);
  bool AutoSize() const { return autoSize_; }
  void SetFont(const TFont& font);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void AdjustBounds();

  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool autoSize_ = true;
};

}  // namespace kestrane
