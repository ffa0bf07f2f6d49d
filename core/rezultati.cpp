#include "core/rezultati.h"

#include "core/format.h"

namespace {

// After a load that ended in an error an index may point past the loaded lines;
// such an index designates no line.
bool JeUcitana(const TSkladiste& s, int indeks) { return indeks >= 1 && indeks <= s.BrojLinija; }

std::string ZapisiPolozaj(int indeks, int brojLinija) {
  return std::to_string(indeks) + " / " + std::to_string(brojLinija);
}

}  // namespace

TTekstoviRezultata IzracunajTekstove(const TSkladiste& s, char decimalniZnak) {
  TTekstoviRezultata t;
  const bool imaIzabrane = JeUcitana(s, s.IzabranaLinija);
  const bool imaReferentne = JeUcitana(s, s.ReferentnaLinija);
  if (imaIzabrane) t.Edit1 = ZapisiPolozaj(s.IzabranaLinija, s.BrojLinija);
  if (imaReferentne) t.Edit2 = ZapisiPolozaj(s.ReferentnaLinija, s.BrojLinija);

  const long double refDuzina = UcitajReal48(s.RefDuzina);
  if (!(refDuzina > 0.0L) || !imaIzabrane || !imaReferentne) return t;
  const long double duzinaReferentne = UcitajReal48(s.Linija(s.ReferentnaLinija).Duzina);
  // A reference line without length gives no scale, and so no results.
  if (duzinaReferentne == 0.0L) return t;
  const long double k = refDuzina / duzinaReferentne;

  const TLinija& izabrana = s.Linija(s.IzabranaLinija);
  t.Edit4 = FormatirajRezultat(UcitajReal48(izabrana.Duzina) * k, decimalniZnak);
  const long double povrsina = UcitajReal48(izabrana.Povrsina);
  // Only a closed line has an area, and only then a mean line.
  if (!(povrsina > 0.0L)) return t;
  t.Edit5 = FormatirajRezultat(povrsina * (k * k), decimalniZnak);
  t.Edit6 = FormatirajRezultat(UcitajReal48(izabrana.DuzinaSrednje) * k, decimalniZnak);
  return t;
}
