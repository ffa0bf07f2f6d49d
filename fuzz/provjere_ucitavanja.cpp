#include "fuzz/provjere_ucitavanja.h"

#include <algorithm>
#include <cmath>

#include "core/izlaz/rezultati.h"
#include "core/mjerenje/mjerenje.h"
#include "core/osnova/real48.h"
#include "fuzz/pravila.h"

namespace {

// SrX and SrY are written only for closed lines: this marks what was not written.
constexpr std::int32_t Nepisano = -777;

// The five texts for one selection and one reference length: positions "i / n", and
// results exactly when there is a reference length and the reference line has length.
void ProvjeriTekstove(TSkladiste& s, int izabrana, int referentna, long double refDuzina, char znak) {
  s.IzabranaLinija = izabrana;
  s.ReferentnaLinija = referentna;
  s.RefDuzina = SpremiReal48(refDuzina);
  TTekstoviRezultata t;
  PROVJERI(!ProbajKorak([&] { t = IzracunajTekstove(s, znak); }));
  const std::string n = std::to_string(s.BrojLinija);
  PROVJERI(t.PolozajIzabrane == std::to_string(izabrana) + " / " + n);
  PROVJERI(t.PolozajReferentne == std::to_string(referentna) + " / " + n);

  const TLinija& l = s.Linija(izabrana);
  const long double duzinaRef = UcitajReal48(s.Linija(referentna).Duzina);
  const bool imaRezultata = refDuzina > 0 && duzinaRef > 0;
  PROVJERI(t.Duzina.empty() == !imaRezultata);
  const bool imaPovrsinu = imaRezultata && UcitajReal48(l.Povrsina) > 0;
  PROVJERI(t.Povrsina.empty() == !imaPovrsinu && t.DuzinaSrednje.empty() == !imaPovrsinu);
  if (!imaRezultata) return;
  const long double k = UcitajReal48(s.RefDuzina) / duzinaRef;
  ProvjeriRezultat(t.Duzina, UcitajReal48(l.Duzina) * k, znak);
  if (!imaPovrsinu) return;
  ProvjeriRezultat(t.Povrsina, UcitajReal48(l.Povrsina) * (k * k), znak);
  ProvjeriRezultat(t.DuzinaSrednje, UcitajReal48(l.DuzinaSrednje) * k, znak);
}

}  // namespace

void ProvjeriBrojeve(const TSkladiste& s, bool pravilaZapisa) {
  PROVJERI(s.BrojLinija >= 0 && (!pravilaZapisa || s.BrojLinija <= MaksLinija));
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    const int n = l.BrojTjemena;
    PROVJERI(n >= 1 && n <= l.X.Mjesta() && n <= l.Y.Mjesta() && (!pravilaZapisa || n <= MaksTjemena));
    PROVJERI(n >= 2 || i == s.BrojLinija);
  }
}

// Holds after a completed read: the drawing is shifted into 0..MaxX × 0..MaxY, exact
// in 32 bits, spanning at most `najveciPomak`, and a warning shown means its limit was
// reached.
void ProvjeriPomak(const TSkladiste& s, const TProvjeraPoruka& poruke, std::int32_t najveciPomak) {
  if (poruke.UpozorenjeLinijaPrikazano()) PROVJERI(s.BrojLinija == MaksLinija);
  bool imaPunu = false;
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    imaPunu = imaPunu || l.BrojTjemena == MaksTjemena;
    for (int j = 1; j <= l.BrojTjemena; ++j) {
      PROVJERI(l.X[j] >= 0 && l.X[j] <= s.MaxX);
      PROVJERI(l.Y[j] >= 0 && l.Y[j] <= s.MaxY);
    }
  }
  if (s.BrojLinija > 0) PROVJERI(s.MaxX <= najveciPomak && s.MaxY <= najveciPomak);
  if (poruke.UpozorenjeTjemenaPrikazano()) PROVJERI(imaPunu);
}

// Lengths are finite and at least 0 and lie between the straight distance from the
// first to the last vertex and the sum of |dx| + |dy| (with room for the rounding to
// 40 bits after every term); only closed lines have an area and a mean line, whose
// points stay within the line's bounds, from 1 above the lowest to 1 below the highest.
void ProvjeriMjere(const TSkladiste& s) {
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    const long double duzina = UcitajReal48(l.Duzina);
    const long double povrsina = UcitajReal48(l.Povrsina);
    const long double srednja = UcitajReal48(l.DuzinaSrednje);
    PROVJERI(std::isfinite(duzina) && duzina >= 0);
    PROVJERI(std::isfinite(povrsina) && povrsina >= 0);
    PROVJERI(std::isfinite(srednja) && srednja >= 0);

    const int n = l.BrojTjemena;
    long double gornjaGranica = 0;
    for (int j = 2; j <= n; ++j)
      gornjaGranica += std::abs(std::int64_t{l.X[j]} - l.X[j - 1]) + std::abs(std::int64_t{l.Y[j]} - l.Y[j - 1]);
    const long double tetiva = std::hypot(static_cast<long double>(std::int64_t{l.X[n]} - l.X[1]),
                                          static_cast<long double>(std::int64_t{l.Y[n]} - l.Y[1]));
    PROVJERI(duzina >= tetiva * (1 - 1e-9L));
    PROVJERI(duzina <= gornjaGranica * (1 + 1e-9L));

    if (!JeZatvorena(l)) {
      PROVJERI(povrsina == 0 && srednja == 0);
      continue;
    }
    std::int32_t xmin = l.X[1], xmax = l.X[1], ymin = l.Y[1], ymax = l.Y[1];
    for (int j = 2; j <= n; ++j) {
      xmin = std::min(xmin, l.X[j]);
      xmax = std::max(xmax, l.X[j]);
      ymin = std::min(ymin, l.Y[j]);
      ymax = std::max(ymax, l.Y[j]);
    }
    PROVJERI(l.SrY[1] == std::int64_t{ymin} + 1 && l.SrY[BrojTacakaSrednje] == std::int64_t{ymax} - 1);
    for (int k = 1; k <= BrojTacakaSrednje; ++k) {
      PROVJERI(l.SrX[k] >= xmin && l.SrX[k] <= xmax);
      PROVJERI(l.SrY[k] >= std::int64_t{ymin} - 1 && l.SrY[k] <= std::int64_t{ymax} + 1);
    }
  }
}

void OznaciSrednjeLinije(TLinija& l) {
  for (int k = 1; k <= BrojTacakaSrednje; ++k) l.SrX[k] = l.SrY[k] = Nepisano;
}

// Every line measured exactly as the plain model measures it, to the last bit, and the
// mean line of an open line left unwritten. The store's mean lines are marked before
// the measurement.
void UporediMjereSPravilom(const TSkladiste& s) {
  static TLinija model;
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    model = l;
    OznaciSrednjeLinije(model);
    IzmjeriPoPravilu(model);
    PROVJERI(l.Duzina == model.Duzina && l.Povrsina == model.Povrsina &&
             l.DuzinaSrednje == model.DuzinaSrednje);
    for (int k = 1; k <= BrojTacakaSrednje; ++k) PROVJERI(l.SrX[k] == model.SrX[k] && l.SrY[k] == model.SrY[k]);
  }
}

// First, last and a middle line against each other, with no reference length, an
// ordinary one and extreme ones that reach the scientific form and the tiny values.
void ProvjeriSveTekstove(TSkladiste& s) {
  if (s.BrojLinija == 0) {
    s.IzabranaLinija = s.ReferentnaLinija = 1;
    s.RefDuzina = SpremiReal48(1);
    TTekstoviRezultata t;
    PROVJERI(!ProbajKorak([&] { t = IzracunajTekstove(s, '.'); }));
    PROVJERI(t.PolozajIzabrane.empty() && t.PolozajReferentne.empty() && t.Duzina.empty() && t.Povrsina.empty() &&
             t.DuzinaSrednje.empty());
    return;
  }
  const int n = s.BrojLinija;
  const int parovi[][2] = {{1, 1}, {n, 1}, {1, n}, {(n + 1) / 2, n}};
  const long double duzine[] = {0, 1, 1e30L, 1e-30L};
  int korak = 0;
  for (const auto& par : parovi)
    for (long double refDuzina : duzine)
      ProvjeriTekstove(s, par[0], par[1], refDuzina, ++korak % 2 ? '.' : ',');
}

