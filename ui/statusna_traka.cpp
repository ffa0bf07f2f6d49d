/*
 * Turns numbers into the short texts of the status bar and creates the four labels that show them.
 * The text functions keep no state and return strings without touching the labels, which are
 * public members for the bar's owner to fill. Wording comes from templates passed through Prevedi,
 * and the decimal sign comes in as a parameter.
 */
#include "ui/statusna_traka.h"

#include <cmath>

#include <QLabel>

#include "core/izlaz/format.h"
#include "ui/tekstovi_prozora.h"
#include "ui/u_qstring.h"
#include "ui/prevod.h"

namespace {

// Plotter units are whole; a millimetre is shown to a hundredth.
QString Milimetri(long double v, char decimalniZnak) {
  // QString::number writes a point whatever the locale, so only another sign needs replacing: 25.4
  // gives "25.40", then "25,40" for a comma.
  QString tekst = QString::number(static_cast<double>(v), 'f', 2);
  if (decimalniZnak != '.') tekst.replace(u'.', QChar::fromLatin1(decimalniZnak));
  return tekst;
}

QLabel* NapraviDio(TStatusnaTraka* traka) {
  auto* dio = new QLabel(traka);
  constexpr int Razmak = 8;  // between the parts
  dio->setContentsMargins(Razmak, 0, Razmak, 0);
  // Permanent widgets stay visible while a temporary message shows, and stand in the order they
  // are added.
  traka->addPermanentWidget(dio);
  return dio;
}

}  // namespace

QString TekstPolozaja(QPointF tacka, std::optional<long double> milimetaraPoJedinici, char decimalniZnak) {
  // Only the shown units are rounded, halves away from zero. The millimetres below use the exact
  // point: 10.4 units at 0.025 mm show as 10 and 0.26.
  const auto x = std::llround(tacka.x());
  const auto y = std::llround(tacka.y());
  QString tekst = Prevedi(tekst::StatusPolozaj).arg(x).arg(y);
  if (milimetaraPoJedinici)
    tekst += Prevedi(tekst::StatusPolozajMm)
                 .arg(Milimetri(static_cast<long double>(tacka.x()) * *milimetaraPoJedinici, decimalniZnak),
                      Milimetri(static_cast<long double>(tacka.y()) * *milimetaraPoJedinici, decimalniZnak));
  return tekst;
}

QString TekstUvecanja(long double omjer) {
  // Rounded to whole per cent: a ratio of 1.256 gives 126.
  return Prevedi(tekst::StatusUvecanje).arg(std::llround(static_cast<double>(omjer) * 100.0));
}

QString TekstLinije(int indeks, bool zatvorena) {
  if (indeks <= 0) return {};
  return Prevedi(tekst::StatusLinija)
      .arg(indeks)
      .arg(Prevedi(zatvorena ? tekst::StatusZatvorena : tekst::StatusOtvorena));
}

QString TekstBiranja(int linija, int mjesto, int broj) {
  return Prevedi(tekst::StatusBiranje).arg(linija).arg(mjesto).arg(broj);
}

QString TekstZbira(int redova, long double duzina, std::optional<long double> povrsina, char decimalniZnak) {
  QString tekst = Prevedi(tekst::StatusZbir).arg(redova).arg(UQString(FormatirajRezultat(duzina, decimalniZnak)));
  // Without an area the text ends after the lengths, so no zero is shown in its place.
  if (povrsina)
    tekst += Prevedi(tekst::StatusZbirPovrsine).arg(UQString(FormatirajRezultat(*povrsina, decimalniZnak)));
  return tekst;
}

TStatusnaTraka::TStatusnaTraka(QWidget* roditelj) : QStatusBar(roditelj) {
  setSizeGripEnabled(false);
  Zbir = NapraviDio(this);
  Linija = NapraviDio(this);
  Uvecanje = NapraviDio(this);
  Polozaj = NapraviDio(this);
}
