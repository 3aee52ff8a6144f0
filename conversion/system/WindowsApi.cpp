// SPDX-License-Identifier: MIT
#include "WindowsApi.h"

namespace kestrane {

namespace {

std::optional<std::wstring> Convert(std::string_view utf8, DWORD flags) {
  // The system call fails on a length of 0, which would make an empty text look like one that does
  // not convert.
  if (utf8.empty()) return std::wstring();
  const int length = static_cast<int>(utf8.size());
  // This first call only measures; the second fills a string of that size. As the length is
  // passed, no terminating null is counted.
  const int size = ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), length, nullptr, 0);
  if (size <= 0) return std::nullopt;
  std::wstring utf16(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), length, utf16.data(), size);
  return utf16;
}

}  // namespace

std::wstring Utf16(std::string_view utf8) { return Convert(utf8, 0).value_or(std::wstring()); }

std::optional<std::wstring> ExactUtf16(std::string_view utf8) {
  // With this flag the measuring call returns 0 at an invalid sequence, which Convert turns into
  // none.
  return Convert(utf8, MB_ERR_INVALID_CHARS);
}

std::string Utf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int length = static_cast<int>(utf16.size());
  // For CP_UTF8 the last two arguments must be null, or the call fails.
  const int size =
      ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace kestrane
