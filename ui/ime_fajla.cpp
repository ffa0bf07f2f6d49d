/*
 * Carries file names through QString by giving each byte that starts no UTF-8 character one code
 * unit of its own, while whole characters are decoded as usual. ImeIzBajtova writes these units
 * and BajtoviImena turns units of that range back into single bytes. The two functions for showing
 * a name put visible text in their place, so their results are for reading, not for opening a
 * file.
 */
#include "ui/ime_fajla.h"

#include <string_view>

#include "core/izlaz/utf8.h"

namespace {

constexpr char16_t PrviBajtIzvanUtf8 = 0xDC80;  // byte 0x80 as the window holds it

bool JeBajtIzvanUtf8(QChar znak) { return znak.unicode() >= PrviBajtIzvanUtf8 && znak.unicode() <= 0xDCFF; }

}  // namespace

QString ImeIzBajtova(QByteArrayView bajtovi) {
  const std::string_view tekst(bajtovi.data(), static_cast<std::size_t>(bajtovi.size()));
  QString ime;
  ime.reserve(bajtovi.size());
  for (std::size_t i = 0; i < tekst.size();) {
    const std::size_t duzina = DuzinaUtf8Znaka(tekst, i);
    if (duzina == 0) {
      // Only a byte of 0x80 or more starts no character.
      ime.append(QChar(static_cast<char16_t>(PrviBajtIzvanUtf8 + static_cast<unsigned char>(tekst[i]) - 0x80)));
      ++i;
    } else {
      ime.append(QString::fromUtf8(tekst.data() + i, static_cast<qsizetype>(duzina)));
      i += duzina;
    }
  }
  return ime;
}

QByteArray BajtoviImena(const QString& ime) {
  QByteArray bajtovi;
  bajtovi.reserve(ime.size());
  qsizetype pocetak = 0;  // of the run of text not yet converted
  // Runs one step past the end, so that the text after the last such byte is converted too.
  for (qsizetype i = 0; i <= ime.size(); ++i) {
    if (i < ime.size() && !JeBajtIzvanUtf8(ime[i])) continue;
    bajtovi.append(QStringView(ime).sliced(pocetak, i - pocetak).toUtf8());
    // Undoes the shift of ImeIzBajtova: 0xDCE9 - 0xDC80 + 0x80 gives the byte 0xE9.
    if (i < ime.size()) bajtovi.append(static_cast<char>(ime[i].unicode() - PrviBajtIzvanUtf8 + 0x80));
    pocetak = i + 1;
  }
  return bajtovi;
}

QString CitljivoIme(const QString& ime) {
  QString citljivo = ime;
  for (QChar& znak : citljivo)
    if (JeBajtIzvanUtf8(znak)) znak = QChar::ReplacementCharacter;
  return citljivo;
}

QString ImeSKodovimaBajtova(const QString& ime) {
  QString sKodovima;
  sKodovima.reserve(ime.size());
  for (const QChar znak : ime) {
    if (JeBajtIzvanUtf8(znak))
      sKodovima.append(QStringLiteral("\\x%1").arg(znak.unicode() - PrviBajtIzvanUtf8 + 0x80, 2, 16, QChar(u'0')));
    else
      sKodovima.append(znak);
  }
  return sKodovima;
}
