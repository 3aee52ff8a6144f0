#pragma once

// TImage: shows a picture, either at its own size from the top-left corner
// or stretched to fill the control.

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace kestrane {

class TImage : public QLabel {
 public:
  explicit TImage(QWidget* parent);

  // Loads the picture from a file or resource path; an unreadable file
  // leaves the image empty.
  void LoadPicture(const QString& path);
  QPixmap Picture() const { return pixmap(); }
  void SetStretch(bool stretch) { setScaledContents(stretch); }
  bool Stretch() const { return hasScaledContents(); }
};

}  // namespace kestrane
