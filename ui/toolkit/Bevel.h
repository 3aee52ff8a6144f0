#pragma once

// TBevel: a frame drawn behind other controls; it takes no focus and no
// input.

#include <QFrame>

namespace kestrane {

enum class TBevelShape { bsBox, bsFrame };
enum class TBevelStyle { bsLowered, bsRaised };

class TBevel : public QFrame {
 public:
  explicit TBevel(QWidget* parent);

  void SetShape(TBevelShape shape);
  void SetStyle(TBevelStyle style);

 private:
  void Apply();

  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

}  // namespace kestrane
