// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include <cstring>
#include <stdexcept>

#include "Clipboard.h"
#include "Win32Api.h"
#include "Win32Form.h"

namespace kestrane {

namespace {

// The clipboard, open for one use. Another program may hold it for a
// moment; one that holds it longer keeps the text from it.
class TOpenClipboard {
 public:
  TOpenClipboard() {
    for (int attempt = 0; attempt < 10; ++attempt) {
      // Owned by the program's window: without an owner nothing could be
      // put there.
      if (::OpenClipboard(ApplicationWindow())) return;
      ::Sleep(20);
    }
    throw std::runtime_error("The clipboard is in use by another program");
  }
  ~TOpenClipboard() { ::CloseClipboard(); }
  TOpenClipboard(const TOpenClipboard&) = delete;
  TOpenClipboard& operator=(const TOpenClipboard&) = delete;
};

}  // namespace

void TClipboard::SetAsText(const std::string& text) {
  // Windows ends the lines of text with CR LF.
  std::wstring wide;
  for (const wchar_t c : ToWide(text)) {
    if (c == L'\n' && (wide.empty() || wide.back() != L'\r')) wide += L'\r';
    wide += c;
  }
  const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) throw std::runtime_error("There is no memory for the clipboard's text");
  std::memcpy(::GlobalLock(memory), wide.c_str(), bytes);
  ::GlobalUnlock(memory);
  TOpenClipboard open;
  // The clipboard owns the memory once it has taken it.
  if (!::EmptyClipboard() || !::SetClipboardData(CF_UNICODETEXT, memory)) {
    ::GlobalFree(memory);
    throw std::runtime_error("The text could not be put on the clipboard");
  }
}

std::string TClipboard::AsText() const {
  std::wstring wide;
  {
    TOpenClipboard open;
    HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    if (!data) return {};
    const auto* text = static_cast<const wchar_t*>(::GlobalLock(data));
    if (!text) return {};
    wide = text;
    ::GlobalUnlock(data);
  }
  std::wstring lines;
  lines.reserve(wide.size());
  for (size_t i = 0; i < wide.size(); ++i)
    if (wide[i] != L'\r' || i + 1 >= wide.size() || wide[i + 1] != L'\n') lines += wide[i];
  return ToUtf8(lines);
}

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

}  // namespace kestrane
