// SPDX-License-Identifier: MIT
#include <cwchar>

#include "NativeControl.h"
#include "Win32Api.h"
#include "Win32Font.h"

namespace kestrane {

namespace {

// Bitmap faces of old Windows that newer ones show poorly or lack.
std::wstring FaceName(const std::string& name) {
  if (name == "MS Sans Serif") return L"Microsoft Sans Serif";
  if (name == "System") return L"Tahoma";
  return ToWide(name);
}

// Black and white are no system colours and end at -1, which is no index GetSysColor knows.
// ToColorRef and StockBrush therefore ask IsSystemColor before they call this.
int SysColorIndex(TColor color) {
  switch (color) {
    case TColor::clBtnFace: return COLOR_BTNFACE;
    case TColor::clBtnText: return COLOR_BTNTEXT;
    case TColor::clWindow: return COLOR_WINDOW;
    case TColor::clWindowText: return COLOR_WINDOWTEXT;
    case TColor::clBlack:
    case TColor::clWhite:
      break;
  }
  return -1;
}

}  // namespace

TFontHandle CreateFontFor(const TFont& font, int dpi) {
  LOGFONTW face{};
  // A negative height is the character height, as the windows are designed.
  face.lfHeight = -Scale(font.height, dpi);
  face.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  face.lfCharSet = DEFAULT_CHARSET;
  face.lfQuality = CLEARTYPE_QUALITY;
  face.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  const std::wstring name = FaceName(font.name);
  // The structure was zeroed and at most LF_FACESIZE - 1, or 31, characters are copied, so a
  // longer name is cut but still ends in a null.
  wcsncpy(face.lfFaceName, name.c_str(), LF_FACESIZE - 1);
  return TFontHandle(::CreateFontIndirectW(&face));
}

COLORREF ToColorRef(TColor color) {
  if (IsSystemColor(color)) return ::GetSysColor(SysColorIndex(color));
  return color == TColor::clWhite ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

// Both kinds of brush belong to Windows and need no deleting. That lets the handler of
// WM_CTLCOLORSTATIC return one, and WM_ERASEBKGND paint with one, with nothing to free afterwards.
HBRUSH StockBrush(TColor color) {
  if (IsSystemColor(color)) return ::GetSysColorBrush(SysColorIndex(color));
  return static_cast<HBRUSH>(
      ::GetStockObject(color == TColor::clWhite ? WHITE_BRUSH : BLACK_BRUSH));
}

}  // namespace kestrane
