// SPDX-License-Identifier: MIT
#pragma once

// The Win32 objects the backend makes, each released by its owner's
// destructor: windows, menus, fonts, bitmaps and icons.

#include <utility>

#include "Win32Api.h"

namespace kestrane {

template <class THandle, BOOL (*Free)(THandle)>
class TOwnedHandle {
 public:
  TOwnedHandle() = default;
  explicit TOwnedHandle(THandle handle) : handle_(handle) {}
  ~TOwnedHandle() { Reset(); }
  TOwnedHandle(TOwnedHandle&& other) noexcept : handle_(other.Release()) {}
  TOwnedHandle& operator=(TOwnedHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  TOwnedHandle(const TOwnedHandle&) = delete;
  TOwnedHandle& operator=(const TOwnedHandle&) = delete;

  THandle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Gives the handle up without releasing it: Windows has taken it over.
  THandle Release() { return std::exchange(handle_, nullptr); }
  void Reset(THandle handle = nullptr) {
    if (handle_) Free(handle_);
    handle_ = handle;
  }

 private:
  THandle handle_ = nullptr;
};

namespace handles {
inline BOOL DeleteGdiObject(HGDIOBJ object) { return ::DeleteObject(object); }
inline BOOL DeleteFont(HFONT font) { return DeleteGdiObject(font); }
inline BOOL DeleteBitmap(HBITMAP bitmap) { return DeleteGdiObject(bitmap); }
inline BOOL DeleteBrush(HBRUSH brush) { return DeleteGdiObject(brush); }
}  // namespace handles

using TWindowHandle = TOwnedHandle<HWND, ::DestroyWindow>;
using TMenuHandle = TOwnedHandle<HMENU, ::DestroyMenu>;
using TFontHandle = TOwnedHandle<HFONT, handles::DeleteFont>;
using TBitmapHandle = TOwnedHandle<HBITMAP, handles::DeleteBitmap>;
using TBrushHandle = TOwnedHandle<HBRUSH, handles::DeleteBrush>;
using TIconHandle = TOwnedHandle<HICON, ::DestroyIcon>;

}  // namespace kestrane
