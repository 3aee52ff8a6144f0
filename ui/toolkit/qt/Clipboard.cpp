// SPDX-License-Identifier: MIT
#include <QClipboard>
#include <QGuiApplication>

#include "Clipboard.h"
#include "QtText.h"

namespace kestrane {

// Passes UTF-8 text to and from Qt's application-wide clipboard. These methods keep no copy, and
// Clipboard() hands every caller the same object.
void TClipboard::SetAsText(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

std::string TClipboard::AsText() const { return ToUtf8(QGuiApplication::clipboard()->text()); }

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

}  // namespace kestrane
