/*
 * Writes the tab-separated table in two steps that must be given the same TOblikTabele: the header
 * once, then the rows of each loaded store. The optional file and unit columns are switched by
 * that shape alone, so header and rows keep the same number of fields.
 */
#include "cli/tabela.h"

#include <optional>
#include <ostream>
#include <span>

#include "core/izlaz/format.h"
#include "core/izlaz/rezultati.h"
#include "core/osnova/tekstovi.h"
#include "cli/ime_fajla.h"
#include "cli/zapis_linije.h"

namespace {

void IspisiKolone(std::ostream& izlaz, const auto& imena) {
  for (const std::string_view ime : imena) izlaz << '\t' << ime;
}

// The tab is written even without a value, so a missing result leaves an empty field and the later
// columns stay in place.
void IspisiURezultat(std::ostream& izlaz, const std::optional<long double>& v, char decimalniZnak) {
  izlaz << '\t';
  if (v) izlaz << ZapisRezultata(*v, decimalniZnak).Tekst();
}

}  // namespace

void IspisiZaglavljeTabele(std::ostream& izlaz, const TOblikTabele& oblik) {
  if (oblik.SaFajlom) izlaz << tekst::KolonaFajl << '\t';
  izlaz << tekst::KoloneMjera.front();
  IspisiKolone(izlaz, std::span(tekst::KoloneMjera).subspan(1));
  if (oblik.SaJedinicom) IspisiKolone(izlaz, tekst::KoloneJedinice);
  izlaz << '\n';
}

void IspisiRedoveTabele(std::ostream& izlaz, const TOblikTabele& oblik, const TSkladiste& s,
                        std::string_view fajl) {
  // One factor from the reference line serves every row; a store without lines prints none.
  const std::optional<long double> k = IzracunajFaktor(s, s.ReferentnaLinija);
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TBrojeviLinije b = IzracunajLiniju(s, i, k);
    if (oblik.SaFajlom) {
      IspisiImeURedu(izlaz, fajl);
      izlaz << '\t';
    }
    IspisiCijeli(izlaz, b.Indeks);
    izlaz << '\t';
    IspisiCijeli(izlaz, b.BrojTjemena);
    izlaz << '\t' << (b.Zatvorena ? '1' : '0');
    for (const long double mjera : {b.Duzina, b.Povrsina, b.DuzinaSrednje}) {
      izlaz << '\t';
      IspisiMjeru(izlaz, mjera);
    }
    if (oblik.SaJedinicom) {
      IspisiURezultat(izlaz, b.DuzinaK, oblik.DecimalniZnak);
      IspisiURezultat(izlaz, b.PovrsinaK, oblik.DecimalniZnak);
      IspisiURezultat(izlaz, b.DuzinaSrednjeK, oblik.DecimalniZnak);
    }
    izlaz << '\n';
  }
}
