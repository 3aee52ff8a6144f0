// SPDX-License-Identifier: MIT
#include "QtText.h"

namespace kestrane {

// Converts text between UTF-8 strings and Qt's UTF-16 ones, with the list forms passing their
// elements one by one, in order, through the single-string forms. The length goes along
// explicitly, so a view needs no terminating zero.
QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) { return text.toStdString(); }

QStringList ToQStringList(const std::vector<std::string>& utf8) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(utf8.size()));
  for (const std::string& text : utf8) texts << ToQString(text);
  return texts;
}

std::vector<std::string> ToUtf8(const QStringList& texts) {
  std::vector<std::string> utf8;
  utf8.reserve(static_cast<size_t>(texts.size()));
  for (const QString& text : texts) utf8.push_back(ToUtf8(text));
  return utf8;
}

}  // namespace kestrane
