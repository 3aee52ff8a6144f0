// SPDX-License-Identifier: MIT
#include "DroppedFiles.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace kestrane {

// Checks the disk on each call; the form window calls it during a drag and at the drop, and
// refuses an empty list.
QStringList DroppedFiles(const QMimeData& data) {
  QStringList files;
  if (!data.hasUrls()) return files;
  for (const QUrl& url : data.urls()) {
    if (!url.isLocalFile()) continue;
    const QFileInfo file(url.toLocalFile());
    if (file.exists() && !file.isDir()) files << file.absoluteFilePath();
  }
  return files;
}

}  // namespace kestrane
