// The window's texts in the interface's language: a text of the program (marked
// QT_TRANSLATE_NOOP("tekst", ...)) as the installed translation gives it, or word for
// word as the program writes it when there is none.
#pragma once

#include <QCoreApplication>
#include <QString>

inline QString Prevedi(const char* tekst) { return QCoreApplication::translate("tekst", tekst); }
