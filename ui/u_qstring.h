// The program's texts (UTF-8, kept in core/ and ui/ as string_view or std::string) as Qt's.
#pragma once

#include <QString>

#include <string_view>

inline QString UQString(std::string_view tekst) {
  return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}
