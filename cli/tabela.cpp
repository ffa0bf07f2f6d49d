#include "cli/tabela.h"

#include <ostream>

#include "core/real48.h"
#include "core/rezultati.h"
#include "core/mjerenje.h"
#include "cli/zapis_linije.h"

void IspisiTabelu(std::ostream& izlaz, TSkladiste& s, char decimalniZnak) {
  const bool uJediniciKorisnika = UcitajReal48(s.RefDuzina) > 0;
  izlaz << "linija\ttjemena\tzatvorena\tduzina\tpovrsina\tduzina_srednje";
  if (uJediniciKorisnika) izlaz << "\tduzina_k\tpovrsina_k\tduzina_srednje_k";
  izlaz << '\n';

  const std::int16_t izabrana = s.IzabranaLinija;
  for (std::int16_t i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& linija = s.Linija(i);
    izlaz << i << '\t' << linija.BrojTjemena << '\t' << (JeZatvorena(linija) ? 1 : 0) << '\t'
          << ZapisiMjeru(linija.Duzina) << '\t' << ZapisiMjeru(linija.Povrsina) << '\t'
          << ZapisiMjeru(linija.DuzinaSrednje);
    if (uJediniciKorisnika) {
      s.IzabranaLinija = i;
      const TTekstoviRezultata t = IzracunajTekstove(s, decimalniZnak);
      izlaz << '\t' << t.Edit4 << '\t' << t.Edit5 << '\t' << t.Edit6;
    }
    izlaz << '\n';
  }
  s.IzabranaLinija = izabrana;
}
