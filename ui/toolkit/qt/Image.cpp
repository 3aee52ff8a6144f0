// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QPixmap>

#include "Image.h"
#include "NativeControl.h"
#include "QtText.h"

namespace kestrane {

namespace {

// Shows a picture from the program's Qt resources in a QLabel. The control's constructor makes the
// widget, and the other methods keep no state beside it: they read and set the label's pixmap and
// scaling directly.
class TImageWidget : public QLabel, public TControlLink {
 public:
  TImageWidget(TImage& image, QWidget* parent) : QLabel(parent), TControlLink(image) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
  }
};

// The program's pictures are linked in as Qt resources below this prefix.
constexpr char kResourcePrefix[] = ":/kestrane/";

}  // namespace

TImage::TImage(TWinControl* parent) : TControl(parent) {
  SetNative(std::make_unique<TNativeControl>(new TImageWidget(*this, ParentWidget(parent))));
}

void TImage::LoadPictureResource(const std::string& name) {
  // QPixmap is null for a resource it can't load, so a failed load also drops the earlier picture
  // and HasPicture then returns false.
  Widget(*this).setPixmap(QPixmap(kResourcePrefix + ToQString(name)));
}

bool TImage::HasPicture() const { return !Widget(*this).pixmap().isNull(); }

void TImage::SetStretch(bool stretch) { Widget(*this).setScaledContents(stretch); }

bool TImage::Stretch() const { return Widget(*this).hasScaledContents(); }

}  // namespace kestrane
