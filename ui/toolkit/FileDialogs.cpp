#include "FileDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

namespace kestrane {

namespace {

TFileDialog::TRunner& Runner() {
  static TFileDialog::TRunner runner;
  return runner;
}

bool RunQtDialog(TFileDialog& dialog) {
  const std::unique_ptr<QFileDialog> shown = dialog.MakeQtDialog(QApplication::activeWindow());
  if (shown->exec() != QDialog::Accepted) return false;
  dialog.Confirm(shown->selectedFiles());
  return true;
}

QString NameFilter(const TFileFilter& filter) {
  return filter.description + " (" + filter.pattern + ")";
}

}  // namespace

bool TFileDialog::Execute() {
  files_.clear();
  return Runner() ? Runner()(*this) : RunQtDialog(*this);
}

void TFileDialog::Confirm(const QStringList& files) {
  files_ = files;
  if (!files.isEmpty()) fileName_ = files.first();
}

std::unique_ptr<QFileDialog> TFileDialog::MakeQtDialog(QWidget* parent) const {
  auto dialog = std::make_unique<QFileDialog>(parent);
  // Qt's own dialog on every desktop: the native ones differ in whether
  // "*.EDI" matches "log.edi".
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  if (kind_ == TKind::Open) {
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's open modes accept existing files only, in existing folders.
    dialog->setFileMode((options_ & ofAllowMultiSelect) ? QFileDialog::ExistingFiles
                                                        : QFileDialog::ExistingFile);
  } else {
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !(options_ & ofOverwritePrompt));
  }
  QStringList nameFilters;
  for (const TFileFilter& filter : filter_) nameFilters << NameFilter(filter);
  dialog->setNameFilters(nameFilters);
  if (filterIndex_ >= 1 && filterIndex_ <= static_cast<int>(filter_.size()))
    dialog->selectNameFilter(nameFilters.at(filterIndex_ - 1));
  QString suffix = defaultExt_;
  if (suffix.startsWith("*")) suffix.remove(0, 1);
  if (suffix.startsWith(".")) suffix.remove(0, 1);
  dialog->setDefaultSuffix(suffix);
  if (!fileName_.isEmpty()) dialog->selectFile(fileName_);
  dialog->setSizeGripEnabled(options_ & ofEnableSizing);
  if (!(options_ & ofEnableSizing)) dialog->setFixedSize(dialog->sizeHint());
  return dialog;
}

void TFileDialog::SetRunner(TRunner runner) { Runner() = std::move(runner); }

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::vector<std::string> NativePaths(const QStringList& paths) {
  std::vector<std::string> result;
  result.reserve(paths.size());
  for (const QString& path : paths) result.push_back(NativePath(path));
  return result;
}

}  // namespace kestrane
