// SPDX-License-Identifier: MIT
#pragma once

// Text between the toolkit's UTF-8 strings and Qt's.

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

}  // namespace kestrane
