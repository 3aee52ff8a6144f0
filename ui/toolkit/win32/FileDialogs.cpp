// SPDX-License-Identifier: MIT
#include "Win32Handles.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cwchar>
#include <vector>

#include "FileDialogs.h"
#include "Platform.h"
#include "Win32Api.h"
#include "Win32Form.h"

namespace kestrane {

namespace {

// Room for many files chosen at once: the folder and every name.
constexpr size_t kNamesBuffer = 64 * 1024;

// "Description (pattern)\0pattern\0...\0\0", as the common dialog takes it.
std::wstring FilterText(const std::vector<TFileFilter>& filters) {
  std::wstring text;
  for (const TFileFilter& filter : filters) {
    text += ToWide(filter.description + " (" + filter.pattern + ")");
    text.push_back(L'\0');
    text += ToWide(filter.pattern);
    text.push_back(L'\0');
  }
  text.push_back(L'\0');
  return text;
}

std::wstring DefaultExtension(std::string extension) {
  if (extension.starts_with('*')) extension.erase(0, 1);
  if (extension.starts_with('.')) extension.erase(0, 1);
  return ToWide(extension);
}

// The names the dialog returns: one full path; or, when several files were
// chosen, the folder and then each name, every one ending in a null. Only
// the name's offset tells them apart: what follows a single path is left
// over from the name the dialog was given, and is no file name.
std::vector<std::string> ChosenPaths(const std::vector<wchar_t>& buffer, WORD fileOffset) {
  const std::wstring first(buffer.data());
  if (fileOffset == 0 || buffer[fileOffset - 1] != L'\0') return {ToUtf8(first)};
  std::wstring folder = first;
  if (!folder.ends_with(L'\\')) folder += L'\\';
  std::vector<std::string> paths;
  for (const wchar_t* at = buffer.data() + fileOffset; *at; at += std::wcslen(at) + 1)
    paths.push_back(ToUtf8(folder + at));
  return paths;
}

// The folder asked for or, without one, the user's home folder rather than
// whichever folder Windows remembers.
std::wstring InitialFolder(const std::string& folder) {
  if (!folder.empty()) return ToWide(folder);
  wchar_t home[MAX_PATH] = {};
  if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, home)))
    return {};
  return home;
}

}  // namespace

bool RunPlatformFileDialog(TFileDialog& dialog) {
  const TOpenOptions options = dialog.Options();
  const std::wstring filter = FilterText(dialog.Filter());
  const std::wstring extension = DefaultExtension(dialog.DefaultExt());
  std::vector<wchar_t> names(kNamesBuffer, L'\0');
  const std::wstring fileName = ToWide(dialog.FileName());
  fileName.copy(names.data(), std::min(fileName.size(), names.size() - 1));

  const std::wstring folder = InitialFolder(dialog.InitialDir());

  OPENFILENAMEW settings{};
  settings.lStructSize = sizeof settings;
  settings.hwndOwner = OwnerWindow();
  settings.lpstrFilter = dialog.Filter().empty() ? nullptr : filter.c_str();
  settings.nFilterIndex = static_cast<DWORD>(std::max(dialog.FilterIndex(), 1));
  settings.lpstrFile = names.data();
  settings.nMaxFile = static_cast<DWORD>(names.size());
  settings.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  settings.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // No read-only check box, and the program's working folder stays put.
  settings.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (options & ofAllowMultiSelect) settings.Flags |= OFN_ALLOWMULTISELECT;
  if (options & ofPathMustExist) settings.Flags |= OFN_PATHMUSTEXIST;
  if (options & ofFileMustExist) settings.Flags |= OFN_FILEMUSTEXIST;
  if (options & ofOverwritePrompt) settings.Flags |= OFN_OVERWRITEPROMPT;
  if (options & ofEnableSizing) settings.Flags |= OFN_ENABLESIZING;

  const bool open = dialog.Kind() == TFileDialog::TKind::Open;
  if (!(open ? ::GetOpenFileNameW(&settings) : ::GetSaveFileNameW(&settings))) {
    if (const DWORD error = ::CommDlgExtendedError())
      throw std::runtime_error("The file dialog failed (error " + std::to_string(error) + ")");
    return false;
  }
  dialog.SetFilterIndex(static_cast<int>(settings.nFilterIndex));
  dialog.Confirm(ChosenPaths(names, settings.nFileOffset));
  return true;
}

}  // namespace kestrane
