#include "ui/pogled.h"

#include <algorithm>
#include <cmath>

#include "core/aritmetika.h"
#include "ui/crtez.h"

namespace {

// The fit's margin, as the fitted picture keeps it.
constexpr long double Margina = 21.0L;
constexpr long double NajmanjeUvecanje = 0.25L;
constexpr long double NajveceUvecanje = 65536.0L;

struct TDuz {
  long double X1, Y1, X2, Y2;
};

bool OdsijeciDuz(TDuz& d, long double sirina, long double visina);
void NacrtajDuz(TPlatno& platno, TDuz d, long double sirina, long double visina);
void NacrtajPoliliniju(TPlatno& platno, const TPreslikavanje& p, const std::int32_t* x,
                       const std::int32_t* y, int broj, long double sirina, long double visina);

// The part of the segment within -1..sirina x -1..visina, one pixel beyond the bitmap
// on every side, so that a clipped end is never drawn; false when nothing is left.
bool OdsijeciDuz(TDuz& d, long double sirina, long double visina) {
  const long double dx = d.X2 - d.X1;
  const long double dy = d.Y2 - d.Y1;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {d.X1 + 1.0L, sirina - d.X1, d.Y1 + 1.0L, visina - d.Y1};
  long double t0 = 0.0L;
  long double t1 = 1.0L;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0L) {
      if (q[i] < 0.0L) return false;
      continue;
    }
    const long double t = q[i] / p[i];
    if (p[i] < 0.0L)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  d = {d.X1 + t0 * dx, d.Y1 + t0 * dy, d.X1 + t1 * dx, d.Y1 + t1 * dy};
  return true;
}

void NacrtajDuz(TPlatno& platno, TDuz d, long double sirina, long double visina) {
  if (!OdsijeciDuz(d, sirina, visina)) return;
  platno.MoveTo(SuziNa16(Zaokruzi(d.X1)), SuziNa16(Zaokruzi(d.Y1)));
  platno.LineTo(SuziNa16(Zaokruzi(d.X2)), SuziNa16(Zaokruzi(d.Y2)));
}

// The first `broj` vertices of x and y.
void NacrtajPoliliniju(TPlatno& platno, const TPreslikavanje& p, const std::int32_t* x,
                       const std::int32_t* y, int broj, long double sirina, long double visina) {
  for (int j = 1; j < broj; ++j)
    NacrtajDuz(platno, {p.X(x[j - 1]), p.Y(y[j - 1]), p.X(x[j]), p.Y(y[j])}, sirina, visina);
}

}  // namespace

TPreslikavanje TPogled::Preslikavanje(const TPreslikavanje& prilagodjeno) const {
  return prilagodjen_ ? prilagodjeno : p_;
}

void TPogled::Uvecaj(const TPreslikavanje& prilagodjeno, QPointF tacka, long double faktor) {
  // A picture narrower than its margin has no sensible scale to zoom.
  if (!(prilagodjeno.S > 0.0L)) return;
  const TPreslikavanje sada = Preslikavanje(prilagodjeno);
  const long double razmjera = std::clamp(sada.S * faktor, prilagodjeno.S * NajmanjeUvecanje,
                                          prilagodjeno.S * NajveceUvecanje);
  const long double f = razmjera / sada.S;
  const long double tx = tacka.x();
  const long double ty = tacka.y();
  p_ = {tx - (tx - sada.A) * f, ty - (ty - sada.B) * f, razmjera};
  prilagodjen_ = false;
}

void TPogled::Pomjeri(const TPreslikavanje& prilagodjeno, QPointF pomak) {
  const TPreslikavanje sada = Preslikavanje(prilagodjeno);
  p_ = {sada.A + pomak.x(), sada.B + pomak.y(), sada.S};
  prilagodjen_ = false;
}

void TPogled::PrikaziLiniju(const TPreslikavanje& prilagodjeno, const TLinija& linija, QSize platno) {
  if (!(prilagodjeno.S > 0.0L) || linija.BrojTjemena < 1) return;
  const auto [minX, maxX] = std::minmax_element(linija.X.Podaci(), linija.X.Podaci() + linija.BrojTjemena);
  const auto [minY, maxY] = std::minmax_element(linija.Y.Podaci(), linija.Y.Podaci() + linija.BrojTjemena);
  long double razmjera = prilagodjeno.S * NajveceUvecanje;
  if (*maxX > *minX) razmjera = std::min(razmjera, (platno.width() - Margina) / (*maxX - *minX));
  if (*maxY > *minY) razmjera = std::min(razmjera, (platno.height() - Margina) / (*maxY - *minY));
  razmjera = std::max(razmjera, prilagodjeno.S * NajmanjeUvecanje);
  p_ = {(platno.width() - razmjera * (static_cast<long double>(*minX) + *maxX)) / 2,
        (platno.height() + razmjera * (static_cast<long double>(*minY) + *maxY)) / 2, razmjera};
  prilagodjen_ = false;
}

void TPogled::PromijeniVelicinu(QSize stara, QSize nova) {
  p_.A += (nova.width() - stara.width()) / 2.0L;
  p_.B += (nova.height() - stara.height()) / 2.0L;
}

void TPogled::Nacrtaj(TPlatno& platno, const TSkladiste& s, bool srednjaLinija) const {
  OcistiSliku(platno);
  if (s.BrojLinija == 0) return;
  NacrtajLinije(platno, s, srednjaLinija);
  // Zoomed lines run to the edges: the frame is drawn again over them.
  const auto desno = static_cast<std::int16_t>(platno.Width() - 1);
  const auto dolje = static_cast<std::int16_t>(platno.Height() - 1);
  platno.PostaviBojuOlovke(clWhite);
  platno.MoveTo(0, 0);
  platno.LineTo(desno, 0);
  platno.LineTo(desno, dolje);
  platno.LineTo(0, dolje);
  platno.LineTo(0, 0);
}

void TPogled::NacrtajLinije(TPlatno& platno, const TSkladiste& s, bool srednjaLinija) const {
  const long double sirina = platno.Width();
  const long double visina = platno.Height();
  const auto poliliniju = [&](const TLinija& l) {
    NacrtajPoliliniju(platno, p_, l.X.Podaci(), l.Y.Podaci(), l.BrojTjemena, sirina, visina);
  };
  for (int i = 1; i <= s.BrojLinija; ++i) {
    platno.PostaviBojuOlovke(clGray);
    poliliniju(s.Linija(i));
  }
  const auto jeLinija = [&](int i) { return i >= 1 && i <= s.BrojLinija; };
  if (jeLinija(s.ReferentnaLinija)) {
    platno.PostaviBojuOlovke(clAqua);
    poliliniju(s.Linija(s.ReferentnaLinija));
  }
  if (!jeLinija(s.IzabranaLinija)) return;
  const TLinija& izabrana = s.Linija(s.IzabranaLinija);
  platno.PostaviBojuOlovke(s.IzabranaLinija == s.ReferentnaLinija ? clLime : clYellow);
  poliliniju(izabrana);
  if (srednjaLinija && UcitajReal48(izabrana.Povrsina) > 0.0L) {
    platno.PostaviBojuOlovke(clRed);
    NacrtajPoliliniju(platno, p_, izabrana.SrX.Podaci(), izabrana.SrY.Podaci(), BrojTacakaSrednje,
                      sirina, visina);
  }
}

void OznaciTacku(TPlatno& platno, const TSkladiste& s, const TPreslikavanje& p) {
  if (s.BrojLinija == 0 || s.MaxX != 0 || s.MaxY != 0) return;
  const long double x = p.X(0);
  const long double y = p.Y(0);
  if (std::fabs(x) > 30000.0L || std::fabs(y) > 30000.0L) return;
  const bool izabrana = s.IzabranaLinija >= 1 && s.IzabranaLinija <= s.BrojLinija;
  platno.PostaviBojuOlovke(!izabrana ? clGray : s.IzabranaLinija == s.ReferentnaLinija ? clLime : clYellow);
  const auto px = SuziNa16(Zaokruzi(x));
  const auto py = SuziNa16(Zaokruzi(y));
  platno.MoveTo(static_cast<std::int16_t>(px - 2), py);
  platno.LineTo(static_cast<std::int16_t>(px + 3), py);
  platno.MoveTo(px, static_cast<std::int16_t>(py - 2));
  platno.LineTo(px, static_cast<std::int16_t>(py + 3));
}
