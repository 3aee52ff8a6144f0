// SPDX-License-Identifier: MIT
#include "File.h"
#include "ClosedPipe.h"
#include "UnfinishedFile.h"
#include "UnfinishedSlot.h"
#include "WindowsSysCalls.h"

#include <algorithm>
#include <memory>

namespace kestrane {

namespace {

// The codes of Windows are those shown: 2 to 5 have their texts (file or
// folder not found, no handle left, access denied), and any other, as a
// sharing violation (32) or a full disk (112), is shown as its number.
TIoError LastIoError(const std::string& path) {
  return IoErrorWithCode(static_cast<int>(::GetLastError()), path);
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
  static TSysCalls calls{::CreateFileW, ::ReadFile,         ::WriteFile,
                         ::CloseHandle, ::GetFileInformationByHandle,
                         ::SetFilePointerEx, ::SetEndOfFile, ::FlushFileBuffers,
                         ::MoveFileExW, ::DeleteFileW};
  return calls;
}

std::wstring WindowsPath(const std::string& path) {
  std::wstring wide = ExactUtf16(path).value_or(std::wstring());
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

struct TFile::TOpenFile {
  HANDLE handle;
  std::string path;
  bool owned = true;         // standard output stays the process's
  bool replaceable = false;  // opened to be replaced, which no one holds against
  std::uint64_t written = 0;
};

void TFile::TCloseQuietly::operator()(TOpenFile* file) const noexcept {
  if (file->owned) SysCalls().Close(file->handle);
  delete file;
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
  return TFile(new TOpenFile{handle, path});
}

// The output may be read while it is written, not written by another. No
// space is reserved ahead of the writes as on Linux: that is a measure for
// the speed of Linux's file systems alone.
TFile TFile::CreateForWriting(const std::string& path) {
  const HANDLE handle =
      OpenPath(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
  if (handle == INVALID_HANDLE_VALUE) throw LastIoError(path);
  return TFile(new TOpenFile{handle, path});
}

// Opened for writing, as a new output would be, and with the right to
// delete the file, which its replacement needs: a program that holds the
// file without letting it be written is met now, before any input is read,
// with the sharing violation a new output would meet. The look shares
// everything, so that it holds nothing against another run that looks at
// the same time. Where another program lets the file be written but not
// replaced, or the file may be written but not deleted, it is written in
// place, as it would have been.
std::optional<TFile> TFile::OpenExistingForWriting(const std::string& path) {
  HANDLE handle = OpenPath(path, GENERIC_WRITE | DELETE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL);
  const bool replaceable = handle != INVALID_HANDLE_VALUE;
  if (!replaceable) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)
      handle = OpenPath(path, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    else
      ::SetLastError(error);
  }
  if (handle == INVALID_HANDLE_VALUE) {
    if (::GetLastError() == ERROR_FILE_NOT_FOUND) return std::nullopt;
    throw LastIoError(path);
  }
  return TFile(new TOpenFile{handle, path, true, replaceable});
}

// The new file may be read and, by the handler of the console's events,
// deleted while it is written; it takes the folder's permissions, as a new
// output does, whatever the model.
std::optional<TFile> TFile::CreateNew(const std::string& path, const std::string& shown,
                                      const TFile*, bool& denied) {
  const HANDLE handle = OpenPath(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
  if (handle != INVALID_HANDLE_VALUE) return TFile(new TOpenFile{handle, shown, true, true});
  const DWORD error = ::GetLastError();
  denied = error == ERROR_ACCESS_DENIED;
  if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS || denied) return std::nullopt;
  throw IoErrorWithCode(static_cast<int>(error), shown);
}

// The handle is written through WriteFile, so the bytes go out as they are,
// with no translation of line ends, whether to a console, a pipe or a file.
TFile TFile::StandardOutput() {
  return TFile(new TOpenFile{::GetStdHandle(STD_OUTPUT_HANDLE), "-", false});
}

std::size_t TFile::Read(char* buffer, std::size_t size) {
  DWORD got = 0;
  if (SysCalls().Read(open_->handle, buffer, static_cast<DWORD>(std::min(size, kMostPerCall)),
                      &got, nullptr))
    return got;
  // A pipe whose writer has closed it is at its end.
  if (::GetLastError() == ERROR_BROKEN_PIPE) return 0;
  throw LastIoError(open_->path);
}

void TFile::WriteAll(const char* data, std::size_t size) {
  while (size > 0) {
    DWORD put = 0;
    if (!SysCalls().Write(open_->handle, data,
                          static_cast<DWORD>(std::min(size, kMostPerCall)), &put, nullptr)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE)
        throw TClosedPipe(IoErrorWithCode(static_cast<int>(error), open_->path));
      throw IoErrorWithCode(static_cast<int>(error), open_->path);
    }
    data += put;
    size -= put;
    open_->written += put;
  }
}

void TFile::Close() {
  if (!open_) return;
  // CloseHandle releases the handle even when it reports a failure.
  const std::unique_ptr<TOpenFile> file(open_.release());
  if (file->owned && !SysCalls().Close(file->handle)) throw LastIoError(file->path);
}

std::uint64_t TFile::Written() const { return open_->written; }

bool TFile::IsOnDisk() const { return ::GetFileType(open_->handle) == FILE_TYPE_DISK; }

bool TFile::IsReplaceable() const { return open_->replaceable && IsOnDisk(); }

void TFile::CutBack(std::uint64_t size) {
  LARGE_INTEGER distance{};
  distance.QuadPart = static_cast<LONGLONG>(size);
  if (!SysCalls().SetPointer(open_->handle, distance, nullptr, FILE_BEGIN) ||
      !SysCalls().SetEnd(open_->handle))
    throw LastIoError(open_->path);
  open_->written = size;
}

void TFile::Sync() {
  if (!SysCalls().Flush(open_->handle)) throw LastIoError(open_->path);
}

// Only a reparse point, a symbolic link among them, can lead elsewhere: the
// file it leads to is the one its handle's final path names. A move onto the
// link itself would put the file in the link's place. Anything that would
// not name that file exactly, back in UTF-8, leaves path as it is.
std::string LinkTarget(const std::string& path) {
  const std::wstring wide = WindowsPath(path);
  const DWORD attributes =
      wide.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
    return path;
  const HANDLE handle =
      OpenPath(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
               FILE_FLAG_BACKUP_SEMANTICS);
  if (handle == INVALID_HANDLE_VALUE) return path;
  std::wstring named(MAX_PATH, L'\0');
  DWORD size = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    size = ::GetFinalPathNameByHandleW(handle, named.data(), static_cast<DWORD>(named.size()),
                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (size < named.size()) break;
    named.resize(size);
  }
  SysCalls().Close(handle);
  if (size == 0 || size >= named.size()) return path;
  named.resize(size);
  std::string target = Utf8(named);
  return ExactUtf16(target) == named ? target : path;
}

// "C:name" names a file in the drive's current folder.
std::string PathBeside(const std::string& path, const std::string& name) {
  const auto separator = path.find_last_of("\\/:");
  return separator == std::string::npos ? name : path.substr(0, separator + 1) + name;
}

// Written through: the move is on the disk, after the file's bytes, when it
// returns. Windows replaces no file that is open, even one shared for
// deleting: a virus scanner that looks at the new file, or a program that
// has just opened the output, holds it for a moment, and the move is tried
// again for half a second. A program that keeps the output open to read it
// (a logging program watching it, say) holds it for good: the new file's
// bytes are then copied into it, as a run wrote them before, where that
// program lets it be written, and the run fails as before where it does not.
bool MoveIntoPlace(const std::string& from, const std::string& to, bool replace,
                   const std::string& shown) {
  constexpr int kAttempts = 10;
  constexpr DWORD kPauseMs = 50;
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  const std::wstring source = WindowsPath(from);
  const std::wstring target = WindowsPath(to);
  for (int attempt = 1;; ++attempt) {
    if (SysCalls().Move(source.c_str(), target.c_str(), flags)) return true;
    const DWORD error = ::GetLastError();
    if (!replace && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)) return false;
    const bool held = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    if (!held) throw IoErrorWithCode(static_cast<int>(error), shown);
    if (attempt == kAttempts) break;
    ::Sleep(kPauseMs);
  }
  if (!replace || !::CopyFileW(source.c_str(), target.c_str(), FALSE))
    throw LastIoError(shown);
  SysCalls().Delete(source.c_str());
  return true;
}

void RemoveFile(const std::string& path) noexcept {
  try {
    SysCalls().Delete(WindowsPath(path).c_str());
  } catch (...) {
    // Out of memory for the path: the file stays.
  }
}

namespace {

TUnfinishedSlot<wchar_t> unfinished;

}  // namespace

void KeepUnfinished(const std::string& path) { unfinished.Keep(WindowsPath(path)); }

void ForgetUnfinished() noexcept { unfinished.Forget(); }

// The handler of a console event runs on a thread of its own.
void RemoveUnfinished() noexcept {
  unfinished.Remove([](const wchar_t* path) { ::DeleteFileW(path); });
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
