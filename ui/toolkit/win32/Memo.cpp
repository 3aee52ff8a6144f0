// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include <algorithm>

#include "Memo.h"
#include "NativeControl.h"
#include "Win32Api.h"

namespace kestrane {

namespace {

// The edit control keeps its lines apart with CR LF.
std::vector<std::string> SplitLines(std::wstring_view text) {
  std::vector<std::string> lines;
  // An empty text has no lines, not one empty line, so a memo set to a single empty line reads
  // back as none.
  if (text.empty()) return lines;
  for (size_t start = 0;;) {
    const size_t end = text.find(L"\r\n", start);
    // The last piece has no separator after it and runs to the end: "a", CR LF, "b" gives two
    // lines, and a text that ends in CR LF gives an empty last one.
    lines.push_back(ToUtf8(text.substr(start, end == std::wstring_view::npos ? end : end - start)));
    if (end == std::wstring_view::npos) return lines;
    start = end + 2;
  }
}

}  // namespace

TMemo::TMemo(TWinControl* parent) : TControl(parent) {
  // No ES_WANTRETURN: Enter goes to the form's default button.
  SetNative(std::make_unique<TNativeControl>(
      *this, CreateChild(*this, parent, L"EDIT",
                         ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                             WS_VSCROLL | WS_HSCROLL | WS_TABSTOP,
                         WS_EX_CLIENTEDGE)));
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  std::wstring text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += L"\r\n";
    text += ToWide(lines[i]);
  }
  ::SetWindowTextW(Native().Window(), text.c_str());
}

std::vector<std::string> TMemo::Lines() const { return SplitLines(WindowText(Native().Window())); }

void TMemo::SelectAll() { ::SendMessageW(Native().Window(), EM_SETSEL, 0, -1); }

std::string TMemo::SelText() const {
  DWORD start = 0;
  DWORD end = 0;
  ::SendMessageW(Native().Window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  // EM_GETSEL counts UTF-16 units, so the selection is cut from the wide text, before any
  // conversion to UTF-8.
  const std::wstring text = WindowText(Native().Window());
  // start is limited first because it is the lower bound for end. substr would throw for a start
  // beyond the text, and clamp needs its bounds in order.
  start = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
  end = std::clamp<DWORD>(end, start, static_cast<DWORD>(text.size()));
  std::string selected;
  for (const std::string& line : SplitLines(std::wstring_view(text).substr(start, end - start))) {
    if (!selected.empty()) selected += '\n';
    selected += line;
  }
  return selected;
}

void TMemo::CopyToClipboard() { ::SendMessageW(Native().Window(), WM_COPY, 0, 0); }

}  // namespace kestrane
