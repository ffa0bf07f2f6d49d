#include "core/izlaz/rezultati.h"

#include "core/izlaz/format.h"
#include "core/mjerenje/mjerenje.h"
#include "core/mjerenje/mjerilo.h"

namespace {

// After a load that ended in an error an index may point past the loaded lines;
// such an index names no line.
bool JeUcitana(const TSkladiste& s, int indeks) { return indeks >= 1 && indeks <= s.BrojLinija; }

std::string ZapisiPolozaj(int indeks, int brojLinija) {
  return std::to_string(indeks) + " / " + std::to_string(brojLinija);
}

std::string ZapisiAkoIma(const std::optional<long double>& v, char decimalniZnak) {
  return v ? FormatirajRezultat(*v, decimalniZnak) : std::string();
}

}  // namespace

std::optional<long double> IzracunajFaktor(const TSkladiste& s, int referentna) {
  const long double refDuzina = UcitajReal48(s.RefDuzina);
  // A typed reference length wins over the plot's scale.
  if (!(refDuzina > 0.0L)) return FaktorMjerila(s);
  if (!JeUcitana(s, referentna)) return std::nullopt;
  const long double duzinaReferentne = UcitajReal48(s.Linija(referentna).Duzina);
  // A reference line without length gives no scale, and so no results.
  if (duzinaReferentne == 0.0L) return std::nullopt;
  return refDuzina / duzinaReferentne;
}

TBrojeviLinije IzracunajLiniju(const TSkladiste& s, int indeks, std::optional<long double> k) {
  const TLinija& linija = s.Linija(indeks);
  TBrojeviLinije b;
  b.Indeks = indeks;
  b.BrojTjemena = linija.BrojTjemena;
  b.Zatvorena = JeZatvorena(linija);
  b.Duzina = UcitajReal48(linija.Duzina);
  b.Povrsina = UcitajReal48(linija.Povrsina);
  b.DuzinaSrednje = UcitajReal48(linija.DuzinaSrednje);
  if (!k) return b;
  b.DuzinaK = b.Duzina * *k;
  // Only a closed line has an area, and only then a mean line.
  if (!(b.Povrsina > 0.0L)) return b;
  b.PovrsinaK = b.Povrsina * (*k * *k);
  b.DuzinaSrednjeK = b.DuzinaSrednje * *k;
  return b;
}

TTekstoviRezultata IzracunajTekstove(const TSkladiste& s, int izabrana, int referentna,
                                     char decimalniZnak) {
  TTekstoviRezultata t;
  if (JeUcitana(s, referentna)) t.PolozajReferentne = ZapisiPolozaj(referentna, s.BrojLinija);
  if (!JeUcitana(s, izabrana)) return t;
  t.PolozajIzabrane = ZapisiPolozaj(izabrana, s.BrojLinija);
  const std::optional<long double> k = IzracunajFaktor(s, referentna);
  if (!k) return t;
  const TBrojeviLinije b = IzracunajLiniju(s, izabrana, k);
  t.Duzina = ZapisiAkoIma(b.DuzinaK, decimalniZnak);
  t.Povrsina = ZapisiAkoIma(b.PovrsinaK, decimalniZnak);
  t.DuzinaSrednje = ZapisiAkoIma(b.DuzinaSrednjeK, decimalniZnak);
  return t;
}

TTekstoviRezultata IzracunajTekstove(const TSkladiste& s, char decimalniZnak) {
  return IzracunajTekstove(s, s.IzabranaLinija, s.ReferentnaLinija, decimalniZnak);
}
