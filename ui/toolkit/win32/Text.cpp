// SPDX-License-Identifier: MIT
#include "Win32Api.h"

namespace kestrane {

namespace {

// Asks Windows for the length first, then converts into a string of that size. An empty result for
// non-empty text means the conversion failed, which MessageToWide relies on.
std::wstring Decode(UINT codePage, DWORD flags, std::string_view text) {
  if (text.empty()) return {};
  const int size = ::MultiByteToWideChar(codePage, flags, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<size_t>(size), L'\0');
  ::MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()),
                        wide.data(), size);
  return wide;
}

}  // namespace

std::wstring ToWide(std::string_view utf8) { return Decode(CP_UTF8, 0, utf8); }

std::string ToUtf8(std::wstring_view wide) {
  // Windows rejects a zero length, so empty text is answered before the call.
  if (wide.empty()) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                        size, nullptr, nullptr);
  return utf8;
}

std::wstring MessageToWide(std::string_view text) {
  std::wstring wide = Decode(CP_UTF8, MB_ERR_INVALID_CHARS, text);
  // One invalid byte fails the whole strict pass: "caf" and a lone E9 give nothing, so all the
  // text is decoded again.
  if (wide.empty() && !text.empty()) wide = Decode(CP_ACP, 0, text);
  return wide;
}

std::wstring WindowText(HWND window) {
  // The extra character holds the terminating null, which GetWindowTextW doesn't count: "Open"
  // needs 5, then shrinks to 4.
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(
      ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace kestrane
