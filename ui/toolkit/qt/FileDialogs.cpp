// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QDir>

#include "Platform.h"
#include "QtFileDialogs.h"
#include "QtText.h"

namespace kestrane {

namespace {

// Shows an open or save dialog built from a TFileDialog's settings. MakeQtDialog turns the
// settings into a QFileDialog; RunPlatformFileDialog runs it modally and hands the chosen paths to
// Confirm only if the user accepts.
QString NameFilter(const TFileFilter& filter) {
  return ToQString(filter.description) + " (" + ToQString(filter.pattern) + ")";
}

}  // namespace

bool RunPlatformFileDialog(TFileDialog& dialog) {
  // With the active window as its parent, the dialog stays in front of the form that opened it.
  const std::unique_ptr<QFileDialog> shown = MakeQtDialog(dialog, QApplication::activeWindow());
  if (shown->exec() != QDialog::Accepted) return false;
  dialog.Confirm(ToUtf8(shown->selectedFiles()));
  return true;
}

std::unique_ptr<QFileDialog> MakeQtDialog(const TFileDialog& settings, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  const TOpenOptions options = settings.Options();
  // Qt's own dialog on every desktop: the native ones differ in whether
  // "*.EDI" matches "log.edi".
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  if (settings.Kind() == TFileDialog::TKind::Open) {
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's open modes accept existing files only, in existing folders.
    dialog->setFileMode((options & ofAllowMultiSelect) ? QFileDialog::ExistingFiles
                                                       : QFileDialog::ExistingFile);
  } else {
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Qt's option is the reverse of ofOverwritePrompt, hence the negation.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !(options & ofOverwritePrompt));
  }
  QStringList nameFilters;
  for (const TFileFilter& filter : settings.Filter()) nameFilters << NameFilter(filter);
  dialog->setNameFilters(nameFilters);
  const int index = settings.FilterIndex();
  // FilterIndex counts from 1: with three filters, 2 selects nameFilters.at(1), while 0 or 4
  // leaves Qt's choice, the first.
  if (index >= 1 && index <= static_cast<int>(settings.Filter().size()))
    dialog->selectNameFilter(nameFilters.at(index - 1));
  QString suffix = ToQString(settings.DefaultExt());
  // The star must go first, as the dot leads only after that: "*.edi" becomes ".edi", then "edi".
  // A plain "edi" passes unchanged.
  if (suffix.startsWith("*")) suffix.remove(0, 1);
  if (suffix.startsWith(".")) suffix.remove(0, 1);
  dialog->setDefaultSuffix(suffix);
  dialog->setDirectory(settings.InitialDir().empty() ? QDir::homePath()
                                                     : ToQString(settings.InitialDir()));
  // Follows setDirectory, because a name with a full path moves the dialog to its own folder.
  if (!settings.FileName().empty()) dialog->selectFile(ToQString(settings.FileName()));
  dialog->setSizeGripEnabled(options & ofEnableSizing);
  // The size hint is taken last, when the settings that affect the layout are in place.
  if (!(options & ofEnableSizing)) dialog->setFixedSize(dialog->sizeHint());
  return dialog;
}

}  // namespace kestrane
