// SPDX-License-Identifier: MIT
#include "File.h"
#include "WindowsSysCalls.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kestrane {

namespace {

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

std::intptr_t HandleNumber(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

// The codes of Windows are those shown: 2 to 5 have their texts (file or
// folder not found, no handle left, access denied), and any other, as a
// sharing violation (32) or a full disk (112), is shown as its number.
TIoError LastIoError(const std::string& path) {
  return IoErrorWithCode(static_cast<int>(::GetLastError()), path);
}

std::wstring Utf16(const std::string& text) {
  if (text.empty()) return {};
  const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                        static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// Opens path as Windows takes it; on a path that is not UTF-8 fails as
// Windows fails on a name it cannot hold.
HANDLE OpenPath(const std::string& path, DWORD access, DWORD sharing, DWORD creation,
                DWORD flags) {
  const std::wstring wide = WindowsPath(path);
  if (wide.empty()) {
    ::SetLastError(path.empty() ? ERROR_PATH_NOT_FOUND : ERROR_NO_UNICODE_TRANSLATION);
    return INVALID_HANDLE_VALUE;
  }
  return SysCalls().Open(wide.c_str(), access, sharing, nullptr, creation, flags, nullptr);
}

// A single ReadFile or WriteFile moves at most this much.
constexpr std::size_t kMostPerCall = std::size_t{1} << 30;

}  // namespace

TSysCalls& SysCalls() {
  static TSysCalls calls{::CreateFileW, ::ReadFile, ::WriteFile, ::CloseHandle,
                         ::GetFileInformationByHandle};
  return calls;
}

std::wstring WindowsPath(const std::string& path) {
  std::wstring wide = Utf16(path);
  if (wide.empty()) return wide;
  // Folders have 12 characters less than files before they need the long
  // form. A \\?\ path is taken as it is, so it must be absolute and hold
  // neither '/' nor "." nor "..": GetFullPathNameW makes it so.
  constexpr std::size_t kShortEnough = MAX_PATH - 12;
  if (wide.size() < kShortEnough || wide.starts_with(LR"(\\?\)")) return wide;
  const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return wide;
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return wide;
  full.resize(length);
  if (full.size() < kShortEnough) return full;
  if (full.starts_with(LR"(\\.\)") || full.starts_with(LR"(\\?\)")) return full;
  if (full.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + full.substr(2);
  return LR"(\\?\)" + full;
}

// An input is shared for reading only: a file that another program is
// writing is refused (a sharing violation) rather than read half-written,
// and the run's own output, open for writing, can never be read back as an
// input. Nothing here asks for more than read access to an input.
// A name with a wildcard in it, such as a pattern of kestrane-convert's that
// matched no file, is one that no file can have: not found, as
// FindFirstFileExW says of it, rather than an invalid name.
TFile TFile::OpenForReading(const std::string& path) {
  const HANDLE handle = OpenPath(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN);
  if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_INVALID_NAME &&
      path.find_first_of("*?") != std::string::npos)
    throw IoErrorWithCode(ERROR_FILE_NOT_FOUND, path);
  if (handle == INVALID_HANDLE_VALUE) throw LastIoError(path);
  return TFile(HandleNumber(handle), path);
}

// The output may be read while it is written, not written by another. No
// space is reserved ahead of the writes as on Linux: that is a measure for
// the speed of Linux's file systems alone.
TFile TFile::CreateForWriting(const std::string& path) {
  const HANDLE handle =
      OpenPath(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
  if (handle == INVALID_HANDLE_VALUE) throw LastIoError(path);
  return TFile(HandleNumber(handle), path);
}

// The handle is written through WriteFile, so the bytes go out as they are,
// with no translation of line ends, whether to a console, a pipe or a file.
TFile TFile::StandardOutput() {
  return TFile(HandleNumber(::GetStdHandle(STD_OUTPUT_HANDLE)), "-", false);
}

TFile::TFile(TFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kClosed)),
      path_(std::move(other.path_)),
      owned_(other.owned_),
      reserving_(other.reserving_),
      written_(other.written_),
      reserved_(std::exchange(other.reserved_, 0)) {}

TFile::~TFile() {
  if (handle_ != kClosed && owned_) SysCalls().Close(Handle(handle_));
}

std::size_t TFile::Read(char* buffer, std::size_t size) {
  DWORD got = 0;
  if (SysCalls().Read(Handle(handle_), buffer, static_cast<DWORD>(std::min(size, kMostPerCall)),
                      &got, nullptr))
    return got;
  // A pipe whose writer has closed it is at its end.
  if (::GetLastError() == ERROR_BROKEN_PIPE) return 0;
  throw LastIoError(path_);
}

void TFile::WriteAll(const char* data, std::size_t size) {
  while (size > 0) {
    DWORD put = 0;
    if (!SysCalls().Write(Handle(handle_), data,
                          static_cast<DWORD>(std::min(size, kMostPerCall)), &put, nullptr))
      throw LastIoError(path_);
    data += put;
    size -= put;
    written_ += put;
  }
}

void TFile::Close() {
  // CloseHandle releases the handle even when it reports a failure.
  const std::intptr_t handle = std::exchange(handle_, kClosed);
  if (handle != kClosed && owned_ && !SysCalls().Close(Handle(handle))) throw LastIoError(path_);
}

// The file is opened with no access, which neither a lock nor another
// program's sharing refuses, and with backup semantics, without which a
// folder cannot be opened: any file and folder can be looked at.
std::optional<TFileIdentity> FileIdentity(const std::string& path) {
  const HANDLE handle =
      OpenPath(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
               FILE_FLAG_BACKUP_SEMANTICS);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = SysCalls().Information(handle, &information);
  SysCalls().Close(handle);
  if (!known) return std::nullopt;
  return TFileIdentity{
      information.dwVolumeSerialNumber,
      (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

}  // namespace kestrane
