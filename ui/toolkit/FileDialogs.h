#pragma once

// The open-file and save-file dialogs: settings kept between uses (filter,
// default extension, file name, options) and Execute, which shows the
// platform's dialog and, when the user confirms it, keeps the chosen full
// paths. Tests put a runner of their own in place of the platform dialog.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace kestrane {

struct TFileFilter {
  QString description;
  QString pattern;  // "*.EDI"; names match without regard to case
};

// Qt's dialog has no read-only check box: ofReadOnly and ofHideReadOnly
// are kept but change nothing.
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

class TFileDialog : public QObject {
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
  void SetDefaultExt(const QString& extension) { defaultExt_ = extension; }
  QString DefaultExt() const { return defaultExt_; }
  void SetFileName(const QString& fileName) { fileName_ = fileName; }
  QString FileName() const { return fileName_; }
  void SetOptions(TOpenOptions options) { options_ = options; }
  TOpenOptions Options() const { return options_; }
  // The full paths chosen at the last confirmation, in the dialog's order.
  QStringList Files() const { return files_; }

  // Empties the file list and shows the dialog. On confirmation keeps the
  // chosen paths and sets the file name to the first; returns whether the
  // user confirmed.
  bool Execute();
  void Confirm(const QStringList& files);

  // The platform dialog set up from these settings, as Execute shows it.
  std::unique_ptr<QFileDialog> MakeQtDialog(QWidget* parent) const;

  // Replaces the platform dialog for every TFileDialog; an empty runner
  // restores it.
  static void SetRunner(TRunner runner);

 protected:
  TFileDialog(QObject* owner, TKind kind) : QObject(owner), kind_(kind) {}

 private:
  TKind kind_;
  std::vector<TFileFilter> filter_;
  int filterIndex_ = 1;
  QString defaultExt_;
  QString fileName_;
  TOpenOptions options_ = ofHideReadOnly | ofEnableSizing;
  QStringList files_;
};

class TOpenDialog : public TFileDialog {
 public:
  explicit TOpenDialog(QObject* owner) : TFileDialog(owner, TKind::Open) {}
};

class TSaveDialog : public TFileDialog {
 public:
  explicit TSaveDialog(QObject* owner) : TFileDialog(owner, TKind::Save) {}
};

// A path as the dialogs give it, in the bytes the file system uses.
std::string NativePath(const QString& path);
std::vector<std::string> NativePaths(const QStringList& paths);

}  // namespace kestrane
