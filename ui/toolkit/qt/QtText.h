// SPDX-License-Identifier: MIT
#pragma once

// Text between the toolkit's UTF-8 strings and Qt's, and from the bytes of
// the system's code page (paths, messages of the conversion core).

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

QString ToQString(std::string_view utf8);
std::string ToUtf8(const QString& text);
QStringList ToQStringList(const std::vector<std::string>& utf8);
std::vector<std::string> ToUtf8(const QStringList& texts);

// Text in the bytes of the system's code page as Qt shows it.
QString FromNative(std::string_view text);

}  // namespace kestrane
