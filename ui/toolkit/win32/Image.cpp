// SPDX-License-Identifier: MIT
#include <cwctype>

#include "Image.h"
#include "NativeControl.h"
#include "Win32Api.h"

namespace kestrane {

namespace {

// Shows a bitmap resource in a child window. LoadPictureResource stores the bitmap in the
// TNativeImage and marks the window for repainting; the paint callback set in the constructor then
// draws it, at its own size or stretched over the client area. SetStretch repaints the same way.
class TNativeImage : public TNativeControl {
 public:
  using TNativeControl::TNativeControl;

  TBitmapHandle bitmap;
  bool stretch = false;
};

// The cast is unchecked and relies on the constructor having made a TNativeImage.
TNativeImage& NativeImage(const TImage& image) {
  return static_cast<TNativeImage&>(image.Native());
}

}  // namespace

TImage::TImage(TWinControl* parent) : TControl(parent) {
  SetNative(std::make_unique<TNativeImage>(*this, CreateChild(*this, parent, kPaintedClass, 0)));
  Native().paint = [this](HDC dc, const RECT& client) {
    const TNativeImage& native = NativeImage(*this);
    if (!native.bitmap) return;
    BITMAP info{};
    ::GetObjectW(native.bitmap.Get(), sizeof info, &info);
    // A bitmap can be copied only from a context it is selected into. The old one is put back
    // before the context goes, which leaves the picture free to be selected at the next paint.
    HDC source = ::CreateCompatibleDC(dc);
    const HGDIOBJ old = ::SelectObject(source, native.bitmap.Get());
    if (native.stretch) {
      ::SetStretchBltMode(dc, HALFTONE);
      ::StretchBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, info.bmWidth,
                   info.bmHeight, SRCCOPY);
    } else {
      ::BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    }
    ::SelectObject(source, old);
    ::DeleteDC(source);
  };
}

void TImage::LoadPictureResource(const std::string& name) {
  // The program's pictures are BITMAP resources named after their files:
  // about.bmp is ABOUT_BMP.
  std::wstring resource = ToWide(name);
  for (wchar_t& character : resource) character = character == L'.' ? L'_' : towupper(character);
  // An unknown name yields a null handle, after which HasPicture is false and nothing is drawn.
  NativeImage(*this).bitmap.Reset(static_cast<HBITMAP>(::LoadImageW(
      ::GetModuleHandleW(nullptr), resource.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  ::InvalidateRect(Native().Window(), nullptr, TRUE);
}

bool TImage::HasPicture() const { return static_cast<bool>(NativeImage(*this).bitmap); }

void TImage::SetStretch(bool stretch) {
  NativeImage(*this).stretch = stretch;
  ::InvalidateRect(Native().Window(), nullptr, TRUE);
}

bool TImage::Stretch() const { return NativeImage(*this).stretch; }

}  // namespace kestrane
