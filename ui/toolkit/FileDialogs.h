// SPDX-License-Identifier: MIT
#pragma once

// The open-file and save-file dialogs: settings kept between uses (filter,
// default extension, file name, options) and Execute, which shows the
// platform's dialog and, when the user confirms it, keeps the chosen full
// paths. Tests put a runner of their own in place of the platform dialog.
// Names and paths are UTF-8.

#include <functional>
#include <string>
#include <vector>

#include "Object.h"

namespace kestrane {

struct TFileFilter {
  std::string description;
  std::string pattern;  // "*.EDI"; names match without regard to case
};

// The platform dialogs have no read-only check box: ofReadOnly and
// ofHideReadOnly are kept but change nothing.
enum TOpenOption : unsigned {
  ofReadOnly = 1u << 0,
  ofHideReadOnly = 1u << 1,
  ofAllowMultiSelect = 1u << 2,
  ofPathMustExist = 1u << 3,
  ofFileMustExist = 1u << 4,
  ofOverwritePrompt = 1u << 5,
  ofEnableSizing = 1u << 6,
};
using TOpenOptions = unsigned;

class TFileDialog : public TComponent {
 public:
  enum class TKind { Open, Save };
  // Shows dialog to the user; returns false when cancelled, and otherwise
  // calls dialog.Confirm with the chosen paths first.
  using TRunner = std::function<bool(TFileDialog& dialog)>;

  TKind Kind() const { return kind_; }

  void SetFilter(std::vector<TFileFilter> filter) { filter_ = std::move(filter); }
  const std::vector<TFileFilter>& Filter() const { return filter_; }
  // 1-based, as the user counts the entries.
  void SetFilterIndex(int index) { filterIndex_ = index; }
  int FilterIndex() const { return filterIndex_; }
  // "*.edi", ".edi" or "edi": added to a typed name that has no extension.
  void SetDefaultExt(const std::string& extension) { defaultExt_ = extension; }
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetFileName(const std::string& fileName) { fileName_ = fileName; }
  const std::string& FileName() const { return fileName_; }
  // The folder the dialog opens in (UTF-8); empty: the user's home folder.
  // A file name with a folder of its own opens in that folder instead.
  void SetInitialDir(const std::string& folder) { initialDir_ = folder; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetOptions(TOpenOptions options) { options_ = options; }
  TOpenOptions Options() const { return options_; }
  // The full paths chosen at the last confirmation, in the dialog's order.
  const std::vector<std::string>& Files() const { return files_; }

  // Empties the file list and shows the dialog. On confirmation keeps the
  // chosen paths and sets the file name to the first; returns whether the
  // user confirmed.
  bool Execute();
  void Confirm(const std::vector<std::string>& files);

  // Replaces the platform dialog for every TFileDialog; an empty runner
  // restores it.
  static void SetRunner(TRunner runner);

 protected:
  TFileDialog(TComponent* owner, TKind kind) : TComponent(owner), kind_(kind) {}

 private:
  TKind kind_;
  std::vector<TFileFilter> filter_;
  int filterIndex_ = 1;
  std::string defaultExt_;
  std::string fileName_;
  std::string initialDir_;
  TOpenOptions options_ = ofHideReadOnly | ofEnableSizing;
  std::vector<std::string> files_;
};

class TOpenDialog : public TFileDialog {
 public:
  explicit TOpenDialog(TComponent* owner) : TFileDialog(owner, TKind::Open) {}
};

class TSaveDialog : public TFileDialog {
 public:
  explicit TSaveDialog(TComponent* owner) : TFileDialog(owner, TKind::Save) {}
};

}  // namespace kestrane
