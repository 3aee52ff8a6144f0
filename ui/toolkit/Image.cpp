/*
 * Shows a picture from a path, unscaled, in the label's top-left corner.
 */
#include "Image.h"

namespace kestrane {

TImage::TImage(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::NoFocus);
}

void TImage::LoadPicture(const QString& path) { setPixmap(QPixmap(path)); }

}  // namespace kestrane
