#include "cli/tabela.h"

#include <optional>
#include <ostream>

#include "core/format.h"
#include "core/real48.h"
#include "core/rezultati.h"
#include "core/tekstovi.h"
#include "cli/zapis_linije.h"

namespace {

void IspisiKolone(std::ostream& izlaz, const auto& imena) {
  bool prva = true;
  for (const std::string_view ime : imena) {
    izlaz << (prva ? "" : "\t") << ime;
    prva = false;
  }
}

void IspisiURezultat(std::ostream& izlaz, const std::optional<long double>& v, char decimalniZnak) {
  izlaz << '\t';
  if (v) izlaz << FormatirajRezultat(*v, decimalniZnak);
}

}  // namespace

void IspisiTabelu(std::ostream& izlaz, const TSkladiste& s, char decimalniZnak) {
  const bool uJediniciKorisnika = UcitajReal48(s.RefDuzina) > 0;
  IspisiKolone(izlaz, tekst::KoloneMjera);
  if (uJediniciKorisnika) {
    izlaz << '\t';
    IspisiKolone(izlaz, tekst::KoloneJedinice);
  }
  izlaz << '\n';

  const std::optional<long double> k = IzracunajFaktor(s, s.ReferentnaLinija);
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TBrojeviLinije b = IzracunajLiniju(s, i, k);
    IspisiCijeli(izlaz, b.Indeks);
    izlaz << '\t';
    IspisiCijeli(izlaz, b.BrojTjemena);
    izlaz << '\t' << (b.Zatvorena ? '1' : '0');
    for (const long double mjera : {b.Duzina, b.Povrsina, b.DuzinaSrednje}) {
      izlaz << '\t';
      IspisiMjeru(izlaz, mjera);
    }
    if (uJediniciKorisnika) {
      IspisiURezultat(izlaz, b.DuzinaK, decimalniZnak);
      IspisiURezultat(izlaz, b.PovrsinaK, decimalniZnak);
      IspisiURezultat(izlaz, b.DuzinaSrednjeK, decimalniZnak);
    }
    izlaz << '\n';
  }
}
