// SPDX-License-Identifier: MIT
#pragma once

// What a drag and drop brings that the program can open: the local files
// among its URLs, in the order of the drag.

#include <QStringList>

class QMimeData;

namespace kestrane {

// The paths of the dragged URLs that name existing local files, folders
// excluded: what an open-file dialog would let the user choose. Web
// addresses and anything else are left out.
QStringList DroppedFiles(const QMimeData& data);

}  // namespace kestrane
