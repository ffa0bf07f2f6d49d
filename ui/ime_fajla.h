// File names in the window: the system's names are bytes, Qt's are text. A name that is
// not UTF-8 keeps its bytes through the window's QString, so that any name the system
// can open opens, and is shown readably.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The name as the window holds it: well-formed UTF-8 as its text, each other byte as
// the lone surrogate U+DC80..U+DCFF, which no UTF-8 text gives, so that two names that
// differ only there stay two names.
QString ImeIzBajtova(QByteArrayView bajtovi);

// The bytes of a name ImeIzBajtova gave, or of any text typed or chosen (as UTF-8).
QByteArray BajtoviImena(const QString& ime);

// The name for the eye: every byte that is no UTF-8 as U+FFFD.
QString CitljivoIme(const QString& ime);

// The name with every byte that is no UTF-8 as the four characters \xHH (two lowercase
// hex digits), as the batch command writes it: names that read alike with U+FFFD differ.
QString ImeSKodovimaBajtova(const QString& ime);
