// The interface's language: the program's own texts, whose Qt dialogs speak Croatian,
// or English, for the program's texts and Qt's alike.
#pragma once

#include <QString>

class QCoreApplication;

// The languages the window speaks: "hr", its own texts word for word (the default, also
// for an empty name), and "en".
bool JeJezikPrograma(const QString& jezik);

// Installs the translations of the language into the application: the program's own
// (none for "hr") and Qt's for its dialogs (qtbase_*.qm of the Qt installed), before the
// window is made. A translation that is missing leaves those texts as they are.
void PostaviJezik(QCoreApplication& program, const QString& jezik);
