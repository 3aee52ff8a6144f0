// SPDX-License-Identifier: MIT
#include "Win32Glyphs.h"

#include <map>
#include <memory>
#include <type_traits>
#include <utility>

#include "NativeControl.h"

namespace kestrane {

namespace {

// Draws the glyph's strokes, in designed pixels of a 16 by 16 square.
void DrawStrokes(HDC dc, TBitBtnKind kind, int dpi, COLORREF color) {
  // The pen is deleted on leaving the function. GDI does not delete an object still selected into
  // a device context, so the earlier pen is selected back first.
  TOwnedHandle<HGDIOBJ, handles::DeleteGdiObject> pen(
      ::CreatePen(PS_SOLID, Scale(2, dpi), color));
  HGDIOBJ before = ::SelectObject(dc, pen.Get());
  auto line = [&](std::initializer_list<POINT> points) {
    bool first = true;
    for (POINT point : points) {
      const int x = Scale(static_cast<int>(point.x), dpi), y = Scale(static_cast<int>(point.y), dpi);
      if (first)
        ::MoveToEx(dc, x, y, nullptr);
      else
        ::LineTo(dc, x, y);
      first = false;
    }
  };
  if (kind == TBitBtnKind::bkOK) {
    line({{3, 8}, {6, 11}, {13, 4}});
  } else {
    line({{4, 4}, {12, 12}});
    line({{12, 4}, {4, 12}});
  }
  ::SelectObject(dc, before);
}

// Draws the same strokes twice, in colour on one bitmap and in black on the mask. The icon covers
// the button where the mask is black. CreateIconIndirect copies both bitmaps, so their handles can
// free them on return.
TIconHandle MakeGlyph(TBitBtnKind kind, int dpi) {
  const int size = Scale(16, dpi);
  HDC screen = ::GetDC(nullptr);
  // Made to match the screen, because a new memory context holds a monochrome bitmap and a bitmap
  // compatible with that would have no colours.
  TBitmapHandle color(::CreateCompatibleBitmap(screen, size, size));
  TBitmapHandle mask(::CreateBitmap(size, size, 1, 1, nullptr));
  HDC dc = ::CreateCompatibleDC(screen);
  ::ReleaseDC(nullptr, screen);
  const RECT all{0, 0, size, size};
  // Black in the colour image and white in the mask leave the button's
  // face showing through.
  HGDIOBJ before = ::SelectObject(dc, color.Get());
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  DrawStrokes(dc, kind, dpi, kind == TBitBtnKind::bkOK ? RGB(0, 128, 0) : RGB(192, 0, 0));
  ::SelectObject(dc, mask.Get());
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  DrawStrokes(dc, kind, dpi, RGB(0, 0, 0));
  ::SelectObject(dc, before);
  ::DeleteDC(dc);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmMask = mask.Get();
  info.hbmColor = color.Get();
  return TIconHandle(::CreateIconIndirect(&info));
}

struct TImageListDeleter {
  void operator()(HIMAGELIST list) const { ::ImageList_Destroy(list); }
};

}  // namespace

HICON ButtonGlyph(TBitBtnKind kind, int dpi) {
  // Made once for each kind and DPI, kept while the program runs.
  static std::map<std::pair<TBitBtnKind, int>, TIconHandle> glyphs;
  // A new pair gets an empty handle here, which is then filled. If making the icon fails, the
  // handle stays empty and the next call tries again. The map keeps ownership, so callers must not
  // destroy the icon.
  auto& glyph = glyphs[{kind, dpi}];
  if (!glyph) glyph = MakeGlyph(kind, dpi);
  return glyph.Get();
}

// The list is lent to the caller, as the icons are. It holds a single image, which
// ImageList_AddIcon copies from the cached icon.
HIMAGELIST GlyphList(TBitBtnKind kind, int dpi) {
  static std::map<std::pair<TBitBtnKind, int>,
                  std::unique_ptr<std::remove_pointer_t<HIMAGELIST>, TImageListDeleter>>
      lists;
  auto& list = lists[{kind, dpi}];
  if (!list) {
    const int size = Scale(16, dpi);
    list.reset(::ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 1, 0));
    ::ImageList_AddIcon(list.get(), ButtonGlyph(kind, dpi));
  }
  return list.get();
}

}  // namespace kestrane
